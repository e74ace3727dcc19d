#include "installer/core/self_removal_batch.h"

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(SelfRemovalBatch, QuotesPathsDoublesPercentAndBoundsTheRetries) {
  const std::string text = SelfRemovalBatchText("C:\\Program Files\\100% Pix\\uninst.exe",
                                                "C:\\Program Files\\100% Pix\\", "C:\\Temp\\rm%1.bat");
  EXPECT_EQ(text,
            "@echo off\r\n"
            "set tries=0\r\n"
            ":Repeat\r\n"
            "del \"C:\\Program Files\\100%% Pix\\uninst.exe\" >nul 2>nul\r\n"
            "if not exist \"C:\\Program Files\\100%% Pix\\uninst.exe\" goto Removed\r\n"
            "set /a tries=tries+1\r\n"
            "if %tries% geq 60 goto Removed\r\n"
            "ping -n 2 127.0.0.1 >nul\r\n"
            "goto Repeat\r\n"
            ":Removed\r\n"
            "rmdir \"C:\\Program Files\\100%% Pix\" >nul 2>nul\r\n"
            "del \"C:\\Temp\\rm%%1.bat\" >nul 2>nul");
}

TEST(SelfRemovalBatch, KeepsTheBackslashOfADriveRoot) {
  const std::string text = SelfRemovalBatchText("D:\\uninst.exe", "D:\\", "C:\\Temp\\x.bat");
  EXPECT_NE(text.find("rmdir \"D:\\\" "), std::string::npos) << text;
}

}  // namespace
}  // namespace px
