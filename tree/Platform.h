#pragma once

namespace tamsenvue {

// What the machine offers, by which the tree chooses how to draw. Detected on first use; it may be overwritten.
struct TPlatform {
  // Selections are blended only on a processor with MMX.
  bool MMXAvailable = false;
  bool IsWinNT = false;
  // Version 5.0, and version 5.1.
  bool IsWin2K = false;
  bool IsWinXP = false;
};

TPlatform& Platform();

}  // namespace tamsenvue
