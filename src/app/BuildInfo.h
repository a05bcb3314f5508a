// The program's build information. The version is the project's version
// and the home page a setting of the build (see CMakeLists.txt).
#pragma once

namespace tpb::BuildInfo {

#ifndef TPB_COMPANY_NAME
#define TPB_COMPANY_NAME "TPBDesigner Project"
#endif
#ifndef TPB_VERSION_MAJOR
#error "The build gives the version: TPB_VERSION_MAJOR, TPB_VERSION_MINOR, TPB_VERSION_REVISION"
#endif
#ifndef TPB_HOME_PAGE
#define TPB_HOME_PAGE ""
#endif

inline constexpr const char* ProductName = "TPBDesigner";
inline constexpr const char* CompanyName = TPB_COMPANY_NAME;
inline constexpr int VersionMajor = TPB_VERSION_MAJOR;
inline constexpr int VersionMinor = TPB_VERSION_MINOR;
inline constexpr int VersionRevision = TPB_VERSION_REVISION;
inline constexpr const char* HomePage = TPB_HOME_PAGE;

}  // namespace tpb::BuildInfo
