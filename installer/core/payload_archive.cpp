#include "installer/core/payload_archive.h"

#include "common/byte_order.h"
#include "common/text_fields.h"
#include "installer/core/install_names.h"

namespace px {
namespace {

enum : size_t { kName = 0, kOffset = 128, kSize = 132, kSubFolder = 136 };
constexpr size_t kNameCapacity = 127;

}  // namespace

std::vector<uint8_t> EncodePayloadArchive(const std::vector<PayloadFile>& files) {
  const size_t data_start = 4 + kArchiveEntrySize * files.size();
  std::vector<uint8_t> out(data_start);
  PutU32(out.data(), uint32_t(files.size()));
  for (size_t i = 0; i < files.size(); ++i) {
    uint8_t* e = &out[4 + kArchiveEntrySize * i];
    WriteShortText(e + kName, kNameCapacity, files[i].name);
    PutU32(e + kOffset, uint32_t(out.size() - data_start));
    PutU32(e + kSize, uint32_t(files[i].bytes.size()));
    WriteShortText(e + kSubFolder, kNameCapacity, files[i].sub_folder);
    out.insert(out.end(), files[i].bytes.begin(), files[i].bytes.end());
  }
  return out;
}

bool DecodePayloadArchive(const std::vector<uint8_t>& archive, std::vector<PayloadFile>* files, std::string* error) {
  files->clear();
  if (archive.size() < 4) {
    *error = "an archive is shorter than its entry count";
    return false;
  }
  const uint64_t count = GetU32(archive.data());
  if (count > (archive.size() - 4) / kArchiveEntrySize) {
    *error = "an archive claims " + std::to_string(count) + " files, more than its size can hold";
    return false;
  }
  const uint64_t data_start = 4 + kArchiveEntrySize * count;
  const uint64_t data_size = archive.size() - data_start;
  for (uint64_t i = 0; i < count; ++i) {
    const uint8_t* e = &archive[size_t(4 + kArchiveEntrySize * i)];
    PayloadFile file;
    file.name = ReadShortText(e + kName, kNameCapacity);
    file.sub_folder = ReadShortText(e + kSubFolder, kNameCapacity);
    const uint64_t offset = GetU32(e + kOffset), size = GetU32(e + kSize);
    if (!IsSafeFileName(file.name) || (!file.sub_folder.empty() && !IsSafeRelativePath(file.sub_folder))) {
      *error = "the entry \"" + PayloadRelativePath(file) + "\" is not a name inside the install folder";
      return false;
    }
    if (offset > data_size || size > data_size - offset) {
      *error = "the bytes of \"" + PayloadRelativePath(file) + "\" lie outside their archive";
      return false;
    }
    const auto first = archive.begin() + std::ptrdiff_t(data_start + offset);
    file.bytes.assign(first, first + std::ptrdiff_t(size));
    files->push_back(std::move(file));
  }
  return true;
}

std::string PayloadRelativePath(const PayloadFile& file) {
  return file.sub_folder.empty() ? file.name : file.sub_folder + "\\" + file.name;
}

}  // namespace px
