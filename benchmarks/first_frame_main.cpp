// Starts the game, paints one frame and quits; the frame benchmark times it.

#include "driver/driver.h"

int main() {
  Driver driver({});
  driver.Start();
  Driver::Paint();
}
