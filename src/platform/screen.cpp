/*
 * Stores a changed, positive drawing size, and only then tells the listeners.
 */
#include "platform/screen.h"

void Screen::Resize(int newWidth, int newHeight) {
  if (newWidth < 1 || newHeight < 1 || (newWidth == width && newHeight == height)) return;
  width = newWidth;
  height = newHeight;
  OnResized.Invoke();
}
