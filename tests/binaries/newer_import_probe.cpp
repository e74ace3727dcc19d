// A program that imports a function Windows XP lacks (GetTickCount64, Vista and later). The
// import check must refuse it; it is never shipped.
#include <windows.h>

extern "C" __declspec(dllimport) ULONGLONG WINAPI GetTickCount64(void);

int main() { return GetTickCount64() == 0 ? 1 : 0; }
