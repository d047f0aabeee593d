// The version block that file properties show, and the manifest that the loader reads.
#include <gtest/gtest.h>

#include <windows.h>

#include <regex>
#include <string>
#include <vector>

#include "ModuleResource.h"

using namespace corvane::restest;

namespace {

// The test program's own version block, read as the shell reads a file's properties.
class VersionBlock {
 public:
  VersionBlock() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    m_data.resize(size);
    if (!size || !GetFileVersionInfoW(path, 0, size, m_data.data())) m_data.clear();
  }
  bool Empty() const { return m_data.empty(); }
  const void* Query(const wchar_t* subBlock, UINT* length) {
    void* value = nullptr;
    *length = 0;
    if (!VerQueryValueW(m_data.data(), subBlock, &value, length)) return nullptr;
    return value;
  }
  std::wstring String(const std::wstring& name) {
    UINT length = 0;
    auto* text = static_cast<const wchar_t*>(Query((L"\\StringFileInfo\\080404b0\\" + name).c_str(), &length));
    return text ? std::wstring(text) : L"<missing>";
  }

 private:
  std::vector<char> m_data;
};

TEST(Version, FixedPart) {
  VersionBlock block;
  ASSERT_FALSE(block.Empty());
  UINT length = 0;
  auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(block.Query(L"\\", &length));
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00010003u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
  EXPECT_EQ(fixed->dwFileFlags, 0u);
  EXPECT_EQ(fixed->dwFileOS, 0x40004u);
  EXPECT_EQ(fixed->dwFileType, 1u);
  EXPECT_EQ(fixed->dwFileSubtype, 0u);
}

TEST(Version, Translation) {
  VersionBlock block;
  UINT length = 0;
  auto* pair = static_cast<const WORD*>(block.Query(L"\\VarFileInfo\\Translation", &length));
  ASSERT_NE(pair, nullptr);
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(pair[0], 0x0804);
  EXPECT_EQ(pair[1], 0x04B0);
}

TEST(Version, Strings) {
  VersionBlock block;
  const std::wstring name = block.String(L"ProductName");
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(block.String(L"FileDescription"), name);
  EXPECT_EQ(block.String(L"OriginalFilename"), name);
  EXPECT_EQ(block.String(L"InternalName"), name + L".exe");
  EXPECT_EQ(block.String(L"FileVersion"), L"1.0.1.3");
  EXPECT_EQ(block.String(L"ProductVersion"), L"1.0.1.0");
  EXPECT_FALSE(block.String(L"LegalCopyright").empty());
  EXPECT_NE(block.String(L"LegalCopyright"), L"<missing>");
  // The maker's web site in host form: no scheme, no path.
  const std::wstring company = block.String(L"CompanyName");
  EXPECT_TRUE(std::regex_match(company, std::wregex(L"[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+"))) << company.c_str();
}

std::string Manifest() {
  return std::string(ResourceBytes(RT_MANIFEST, 1, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)));
}

TEST(Manifest, RunsAsInvokerWithoutUiAccess) {
  std::string xml = Manifest();
  ASSERT_FALSE(xml.empty());
  EXPECT_TRUE(std::regex_search(xml, std::regex(R"(<requestedExecutionLevel\s[^>]*level\s*=\s*"asInvoker")")));
  EXPECT_TRUE(std::regex_search(xml, std::regex(R"(<requestedExecutionLevel\s[^>]*uiAccess\s*=\s*"false")")));
}

TEST(Manifest, DpiAware) {
  EXPECT_TRUE(std::regex_search(Manifest(), std::regex(R"(<dpiAware[^>]*>\s*true\s*</dpiAware>)")));
}

TEST(Manifest, ClassicControls) {
  std::string xml = Manifest();
  EXPECT_EQ(xml.find("Microsoft.Windows.Common-Controls"), std::string::npos);
  EXPECT_EQ(xml.find("<dependency"), std::string::npos);
}

}  // namespace
