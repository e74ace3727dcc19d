// The splash picture "logo.jpg", faded in at start and shown again by "About...".
#pragma once

#include <string>

#include "authoring/ui/window.h"
#include "imaging/bitmap24.h"

namespace px {

class Splash : public ui::Window {
 public:
  // Shows the picture when the file exists and can be read; false (nothing shown) else.
  bool Show(const std::string& picture_path);

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  Bitmap24 picture_;
};

}  // namespace px
