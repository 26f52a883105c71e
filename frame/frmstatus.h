#pragma once
// The status window: progress of a long file operation.

#include <QString>

#include <cstdint>

namespace frame {

void ShowStatusWindow(const QString& statusText, int32_t total);
void UpdateStatusProgress(int32_t count);
void CloseStatusWindow();

}  // namespace frame
