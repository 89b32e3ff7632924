#pragma once

/// A scene for each mode that the odds checker can simulate: `starnolia --odds-checker MODE`.
void RegisterOddCheckerScenes();
