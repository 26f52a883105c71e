// Placeholder until the status window lands.
#include "frmstatus.h"

namespace frame {
void ShowStatusWindow(const QString&, int32_t) {}
void UpdateStatusProgress(int32_t) {}
void CloseStatusWindow() {}
}  // namespace frame
