// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where XDG_RUNTIME_DIR is unset (a root shell, su, a container), Qt falls
// back to <temp>/runtime-<user> and warns about it on every start.

// Points XDG_RUNTIME_DIR at that same folder when it is unset or empty, so Qt
// takes it without the warning and still checks its owner and permissions.
// Call before the application object exists.
void setRuntimeDirectoryIfUnset();
