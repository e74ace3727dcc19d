// Resource numbers of the bitmaps drawn at build time by make_authoring_images.py, shared
// by the resource script and the windows that show them.
#pragma once

#define IDB_ACTION_IMAGES 200  // the actions' images (authoring_ids.h: ActionImage)
#define IDB_EDITOR_TOOLS 201   // the picture editor's tool images (picture_editor_ids.h)
