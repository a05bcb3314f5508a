// The program's build information.
#pragma once

namespace tpb::BuildInfo {

#ifndef TPB_COMPANY_NAME
#define TPB_COMPANY_NAME "TPBDesigner Project"
#endif

inline constexpr const char* ProductName = "TPBDesigner";
inline constexpr const char* CompanyName = TPB_COMPANY_NAME;
inline constexpr int VersionMajor = 2;
inline constexpr int VersionMinor = 2;
inline constexpr int VersionRevision = 1;

}  // namespace tpb::BuildInfo
