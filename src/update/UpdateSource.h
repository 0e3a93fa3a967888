#pragma once

#include <QString>

#include <optional>

namespace qb {

// The address of the remote version file, a full ftp://user:password@host[:port]/path URL.
// The environment's QUILLABAND_UPDATE_URL replaces the address built in when it is set;
// set but empty, it turns the check off (an empty result).
QString UpdateAdresse(const std::optional<QString>& environment, const QString& builtIn);

// The same with the process's environment and the address built into the program.
QString UpdateAdresse();

} // namespace qb
