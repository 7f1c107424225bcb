#pragma once
namespace tv {
// The window's design names Windows fonts; these are the free fonts that
// stand in for them here (metric-compatible where one exists).
void InstallFontStandIns();
} // namespace tv
