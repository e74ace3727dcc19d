/*
 * Checks the setup file format end to end: WriteSetupFile builds a file of leading program bytes,
 * a table of 8-byte archive entries, zlib streams and a fixed-size trailer, and ReadSetupPayload
 * must read it back or refuse it with a message naming what is wrong. Build makes good files
 * through the builder, Assemble makes hand-made ones around raw streams, and tests then overwrite
 * bytes at known offsets to damage one field at a time. Refusal demands that a refused read leaves
 * no archives or streams behind. Unpacking runs after a successful read on the same source, with
 * CollectingSink receiving the files and able to fail on a chosen call.
 */
#include "installer/core/setup_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

#include "common/byte_order.h"
#include "installer/core/zlib_stream.h"
#include "tests/unit/common/code_pages.h"

namespace px {
namespace {

// Bytes placed ahead of the payload; the table starts right after them, so kProgram.size() is the
// table offset every read expects.
const std::vector<uint8_t> kProgram(1000, 0x90);

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

SetupTrailer Texts() {
  SetupTrailer t;
  t.title = "Pixolune Install guide";
  t.licence = "Licence";
  t.welcome = "Welcome";
  t.default_folder = "Pixolune3";
  t.group = "Pixolune";
  t.main_program = "Pixolune.exe";
  return t;
}

// The builder must succeed even for names the reader later refuses, so every refusal in these
// tests comes from the reader.
std::vector<uint8_t> Build(const std::vector<std::vector<PayloadFile>>& archives) {
  MemoryByteSink sink;
  std::string error;
  EXPECT_TRUE(WriteSetupFile(kProgram, Texts(), archives, &sink, &error)) << error;
  return sink.Take();
}

// A setup file around raw compressed streams, for streams the builder would never write.
std::vector<uint8_t> Assemble(const std::vector<std::vector<uint8_t>>& streams) {
  // Layout: program bytes, then one 8-byte entry per stream holding its offset from the first
  // stream and its size, then the streams back to back, then the trailer; two streams of 30 and 40
  // bytes give entries (0,30) and (30,40).
  std::vector<uint8_t> file = kProgram;
  uint32_t offset = 0;
  for (const auto& s : streams) {
    uint8_t entry[8];
    PutU32(entry, offset);
    PutU32(entry + 4, uint32_t(s.size()));
    file.insert(file.end(), entry, entry + 8);
    offset += uint32_t(s.size());
  }
  for (const auto& s : streams) file.insert(file.end(), s.begin(), s.end());
  SetupTrailer t = Texts();
  t.archive_count = uint32_t(streams.size());
  t.table_offset = uint32_t(kProgram.size());
  const auto trailer = EncodeSetupTrailer(t);
  file.insert(file.end(), trailer.begin(), trailer.end());
  return file;
}

// A stream whose size field says `declared` over the zlib form of `data`.
std::vector<uint8_t> StreamDeclaring(uint32_t declared, const std::vector<uint8_t>& data) {
  // The stream's first four bytes hold the size it should inflate to; overwriting them keeps the
  // compressed data valid while changing only the declared size.
  std::vector<uint8_t> s = DeflatePayloadStream(data);
  PutU32(s.data(), declared);
  return s;
}

bool Read(const std::vector<uint8_t>& file, SetupPayload* payload, std::string* error,
          const PayloadLimits& limits = PayloadLimits()) {
  MemoryByteSource source(file);
  return ReadSetupPayload(&source, WesternNames(), payload, error, limits);
}

// A refusal must leave the payload empty: no archive or stream survives from a partly read file.
std::string Refusal(const std::vector<uint8_t>& file, const PayloadLimits& limits = PayloadLimits()) {
  SetupPayload payload;
  std::string error;
  EXPECT_FALSE(Read(file, &payload, &error, limits));
  EXPECT_TRUE(payload.archives.empty());
  EXPECT_TRUE(payload.streams.empty());
  return error;
}

// Collects the files an archive unpacks to; can be told to fail at the n-th call.
class CollectingSink : public ArchiveFileSink {
 public:
  bool Begin(const ArchiveEntry& entry, std::string* error) override {
    files.push_back({entry.name, entry.sub_folder, {}});
    return Step(error);
  }
  bool Write(const uint8_t* bytes, size_t n, std::string* error) override {
    files.back().bytes.insert(files.back().bytes.end(), bytes, bytes + n);
    return Step(error);
  }
  bool End(std::string* error) override { return Step(error); }

  std::vector<PayloadFile> files;
  int fail_at = -1;

 private:
  bool Step(std::string* error) {
    // Counts calls down: fail_at 0 fails the first call, 2 the third; the default -1 only moves
    // further from zero.
    if (fail_at-- != 0) return true;
    *error = "the disk is full";
    return false;
  }
};

// The payload is read once, then each archive is unpacked from the same source in table order.
std::vector<std::vector<PayloadFile>> Unpack(const std::vector<uint8_t>& file) {
  MemoryByteSource source(file);
  SetupPayload payload;
  std::string error;
  std::vector<std::vector<PayloadFile>> archives;
  EXPECT_TRUE(ReadSetupPayload(&source, WesternNames(), &payload, &error)) << error;
  for (size_t i = 0; i < payload.archives.size(); ++i) {
    CollectingSink sink;
    EXPECT_TRUE(UnpackSetupArchive(&source, payload, i, WesternNames(), &sink, &error)) << error;
    archives.push_back(sink.files);
  }
  return archives;
}

void ExpectSameFiles(const std::vector<PayloadFile>& got, const std::vector<PayloadFile>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (size_t f = 0; f < expected.size(); ++f) {
    EXPECT_EQ(got[f].name, expected[f].name);
    EXPECT_EQ(got[f].sub_folder, expected[f].sub_folder);
    EXPECT_EQ(got[f].bytes, expected[f].bytes) << expected[f].name;
  }
}

TEST(SetupFile, ReadsBackWhatTheBuilderWrote) {
  const std::vector<std::vector<PayloadFile>> archives = {
      {{"Dawn.jpg", "Background", Bytes("jpeg")}, {"Blue.skin", "Skins\\Blue", Bytes("skin")}},
      {{"Empty.txt", "", {}}, {"Viewer.exe", "", std::vector<uint8_t>(70000, 7)}},
  };
  const std::vector<uint8_t> file = Build(archives);
  SetupPayload payload;
  std::string error;
  ASSERT_TRUE(Read(file, &payload, &error)) << error;
  EXPECT_EQ(payload.trailer.title, "Pixolune Install guide");
  EXPECT_EQ(payload.trailer.licence, "Licence");
  EXPECT_EQ(payload.trailer.archive_count, 2u);
  EXPECT_EQ(payload.trailer.table_offset, kProgram.size());
  // payload_length covers everything between the program bytes and the trailer.
  EXPECT_EQ(payload.trailer.payload_length, file.size() - kProgram.size() - kSetupTrailerSize);
  ASSERT_EQ(payload.archives.size(), 2u);
  ASSERT_EQ(payload.streams.size(), 2u);
  for (size_t a = 0; a < archives.size(); ++a) {
    ASSERT_EQ(payload.archives[a].size(), archives[a].size());
    for (size_t f = 0; f < archives[a].size(); ++f) {
      EXPECT_EQ(payload.archives[a][f].name, archives[a][f].name);
      EXPECT_EQ(payload.archives[a][f].size, archives[a][f].bytes.size());
    }
  }
  const auto unpacked = Unpack(file);
  ASSERT_EQ(unpacked.size(), 2u);
  for (size_t a = 0; a < archives.size(); ++a) ExpectSameFiles(unpacked[a], archives[a]);
  // The streams are plain zlib streams with the default header.
  EXPECT_EQ(file[kProgram.size() + 16 + 4], 0x78);
  EXPECT_EQ(file[kProgram.size() + 16 + 5], 0x9C);
}

TEST(SetupFile, RefusesNamesOutsideTheInstallFolder) {
  const PayloadFile bad[] = {
      {"..\\evil.exe", "", {}},   {"evil.exe", "..", {}},          {"evil.exe", "Skins\\..\\..", {}},
      {"C:\\evil.exe", "", {}},   {"evil.exe", "C:\\Windows", {}}, {"evil.exe", "\\Windows", {}},
      {"/evil.exe", "", {}},      {"evil.exe", "/tmp", {}},        {"evil:stream", "", {}},
      {"a*.exe", "", {}},         {"a?.exe", "", {}},              {"a|b", "", {}},
      {"a<b", "", {}},            {"a>b", "", {}},                 {"a\"b", "", {}},
      {"", "", {}},               {"Sub\\evil.exe", "", {}},
  };
  for (const PayloadFile& f : bad) {
    // Each bad entry follows a good one, so the refusal is for that entry alone.
    const std::string error = Refusal(Build({{{"ok.txt", "", Bytes("x")}, f}}));
    EXPECT_NE(error.find("not a name inside the install folder"), std::string::npos) << f.name << " " << f.sub_folder;
  }
}

TEST(SetupFile, RefusesTrailerNamesThatAreNotPlainNames) {
  const std::vector<uint8_t> good = Build({{{"a.txt", "", Bytes("a")}}});
  struct Case {
    size_t field;
    const char* text;
  };
  // Each case writes a length byte and then the text at that offset of the trailer, putting a bad
  // value into one length-prefixed name field.
  const Case cases[] = {
      {5171, "..\\..\\Windows"}, {5171, ""}, {5298, "C:\\boot.ini"}, {5425, ".."},
      {5425, ""}, {5681, "\\x.exe"}, {5948, "a/b.exe"}, {6342, "x*"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file = good;
    uint8_t* field = &file[file.size() - kSetupTrailerSize + c.field];
    field[0] = uint8_t(std::strlen(c.text));
    std::memcpy(field + 1, c.text, field[0]);
    EXPECT_NE(Refusal(file).find("is not a plain name"), std::string::npos) << c.field << " " << c.text;
  }
}

TEST(SetupFile, RefusesSizesAndOffsetsOutsideTheFile) {
  const std::vector<uint8_t> good = Build({{{"a.txt", "", Bytes("hello")}}, {{"b.txt", "", Bytes("world")}}});
  const size_t trailer = good.size() - kSetupTrailerSize;
  const size_t table = kProgram.size();
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
    const char* expected;
  };
  // As the case names show, trailer offsets 6472 and 6476 hold the archive count and the table
  // offset; table+4 is archive 1's size and table+8 archive 2's offset. Sixty 8-byte entries would
  // run into the trailer, and offset 0xFFFFFFFF plus any size wraps a 32-bit sum, so the check
  // cannot rest on the wrapped total.
  const Case cases[] = {
      {"no archives", trailer + 6472, 0, "names 0 archives"},
      {"huge archive count", trailer + 6472, 0xFFFFFFFF, "names 4294967295 archives"},
      {"count past the trailer", trailer + 6472, 60, "payload table lies outside"},
      {"table past the trailer", trailer + 6476, uint32_t(trailer), "payload table lies outside"},
      {"table far past the file", trailer + 6476, 0xFFFFFFF8, "payload table lies outside"},
      {"stream offset past the end", table + 8, 0xFFFFFFF0, "archive 2 lies outside"},
      {"stream size past the end", table + 4, 0x7FFFFFFF, "archive 1 lies outside"},
      {"stream offset and size wrapping", table + 8, 0xFFFFFFFF, "archive 2 lies outside"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file = good;
    PutU32(&file[c.at], c.value);
    const std::string error = Refusal(file);
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
  }
}

TEST(SetupFile, RefusesTruncatedFiles) {
  const std::vector<uint8_t> good = Build({{{"a.txt", "", std::vector<uint8_t>(5000, 'a')}}});
  // Cut from the end, and cut out of the payload with the trailer kept.
  for (size_t cut : {size_t(1), size_t(100), kSetupTrailerSize, good.size() - 10}) {
    Refusal(std::vector<uint8_t>(good.begin(), good.end() - cut));
  }
  for (size_t cut : {size_t(1), size_t(8)}) {
    std::vector<uint8_t> file = good;
    // Bytes removed just before the trailer keep it whole but shorten the only stream, so the
    // error names archive 1.
    file.erase(file.end() - kSetupTrailerSize - cut, file.end() - kSetupTrailerSize);
    EXPECT_NE(Refusal(file).find("archive 1"), std::string::npos);
  }
  Refusal({});
}

TEST(SetupFile, EachStreamInflatesToExactlyItsSize) {
  const std::vector<uint8_t> archive = EncodePayloadArchive({{"a.txt", "", Bytes("hello, world")}});
  const uint32_t n = uint32_t(archive.size());
  std::vector<uint8_t> trailing = DeflatePayloadStream(archive);
  trailing.push_back(0);
  std::vector<uint8_t> corrupt = DeflatePayloadStream(archive);
  corrupt.back() ^= 0xFF;  // the check sum: every byte before it inflates as it should
  std::vector<uint8_t> truncated = DeflatePayloadStream(archive);
  // Dropping six bytes loses the 4-byte Adler-32 check and two bytes of compressed data, so
  // inflation ends early.
  truncated.resize(truncated.size() - 6);
  struct Case {
    const char* what;
    std::vector<uint8_t> stream;
    const char* expected;
  };
  // With n-1 declared, the last file's bytes end one past the declared size, so the archive check
  // speaks before the stream-length check; n-20 leaves no room for the entry table, and 0 not even
  // for the 4-byte count.
  const Case cases[] = {
      {"declared larger", StreamDeclaring(n + 1, archive), "instead of its declared"},
      {"declared smaller", StreamDeclaring(n - 1, archive), "lie outside their archive"},
      {"declared smaller than the table", StreamDeclaring(n - 20, archive), "more than its size can hold"},
      {"declared zero", StreamDeclaring(0, archive), "shorter than its entry count"},
      {"declared over the limit", StreamDeclaring(0xFFFFFFFF, archive), "more than an archive may hold"},
      {"bytes after the end", trailing, "bytes after its end"},
      {"corrupt", corrupt, "corrupt"},
      {"cut short", truncated, "cut short"},
      {"no size field", {1, 2}, "shorter than its size field"},
  };
  for (const Case& c : cases) {
    // The bad stream is placed second behind a good one, so every message must name archive 2:
    // archives are numbered from 1 and the first passes.
    const std::string error = Refusal(Assemble({DeflatePayloadStream(archive), c.stream}));
    EXPECT_NE(error.find("archive 2"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
  }
}

TEST(SetupFile, RefusesEntryCountsAndFilesOutsideTheArchive) {
  std::vector<uint8_t> archive = EncodePayloadArchive({{"a.txt", "", Bytes("hello")}});
  const auto with = [&](size_t at, uint32_t value) {
    std::vector<uint8_t> a = archive;
    PutU32(&a[at], value);
    return Assemble({DeflatePayloadStream(a)});
  };
  // The entry count at offset 0 is changed while the table still holds one entry; each wrong count
  // is refused in its own words.
  EXPECT_NE(Refusal(with(0, 2)).find("claims 2 files"), std::string::npos);
  EXPECT_NE(Refusal(with(0, 0xFFFFFFFF)).find("claims 4294967295 files"), std::string::npos);
  EXPECT_NE(Refusal(with(0, 0x00FFFFFF)).find("more than its size can hold"), std::string::npos);
  // An entry starts after the 4-byte count, with its data offset at +128 and its size at +132:
  // offset 1 or size 6 reaches past the five data bytes, and offset 0xFFFFFFFF must not wrap into
  // range.
  EXPECT_NE(Refusal(with(4 + 128, 1)).find("lie outside their archive"), std::string::npos);
  EXPECT_NE(Refusal(with(4 + 132, 6)).find("lie outside their archive"), std::string::npos);
  EXPECT_NE(Refusal(with(4 + 128, 0xFFFFFFFF)).find("lie outside their archive"), std::string::npos);
  EXPECT_NE(Refusal(Assemble({DeflatePayloadStream({1, 0})})).find("shorter than its entry count"),
            std::string::npos);
}

TEST(SetupFile, StreamsLongerThanDeclaredAreRefused) {
  // Declared one short of the data: the table fits, the last file's bytes reach past the end.
  std::vector<uint8_t> archive = EncodePayloadArchive({{"a.txt", "", Bytes("hello")}});
  archive.push_back('!');  // bytes after the last file belong to the data area
  // With archive.size()-1 declared, the table and "hello" fit and only the '!' is left over, so
  // the stream-length check alone refuses it.
  const std::string error = Refusal(Assemble({StreamDeclaring(uint32_t(archive.size() - 1), archive)}));
  EXPECT_NE(error.find("more than its declared"), std::string::npos) << error;
}

// Files whose table entries are not in the order of their bytes still unpack to their own
// bytes; files sharing bytes are refused.
TEST(SetupFile, FilesAreReadInTheOrderOfTheirBytes) {
  std::vector<uint8_t> archive = EncodePayloadArchive({{"a.txt", "", Bytes("first")}, {"b.txt", "", Bytes("second")}});
  const size_t a = 4, b = 4 + kArchiveEntrySize;
  // After the swap, b.txt takes bytes 0..5 ("second") and a.txt bytes 6..10 ("first") of the data
  // area, which starts after the two entries.
  PutU32(&archive[a + 128], 6);  // a.txt now lies after b.txt's bytes
  PutU32(&archive[b + 128], 0);
  std::memcpy(&archive[4 + 2 * kArchiveEntrySize], "secondfirst", 11);
  const auto unpacked = Unpack(Assemble({DeflatePayloadStream(archive)}));
  ASSERT_EQ(unpacked.size(), 1u);
  // Files come out in the order of their bytes, b.txt first, each with its own content.
  ExpectSameFiles(unpacked[0], {{"b.txt", "", Bytes("second")}, {"a.txt", "", Bytes("first")}});

  PutU32(&archive[a + 128], 5);  // a.txt's first byte is b.txt's last
  // a.txt now spans bytes 5..9 and b.txt 0..5, so the two share byte 5.
  PutU32(&archive[a + 132], 5);
  EXPECT_NE(Refusal(Assemble({DeflatePayloadStream(archive)})).find("overlap"), std::string::npos);
}

// Archives that each pass may still together exceed what a setup file may unpack to; the
// bound here is small, the same check holds the real one.
TEST(SetupFile, RefusesArchivesThatTogetherExceedTheBound) {
  const std::vector<uint8_t> file =
      Build({{{"a.bin", "", std::vector<uint8_t>(3000, 1)}}, {{"b.bin", "", std::vector<uint8_t>(3000, 2)}},
             {{"c.txt", "", Bytes("c")}, {"d.txt", "", Bytes("d")}}});
  PayloadLimits limits;
  limits.bytes = 6000;
  // 3000 + 3000 + 1 + 1 = 6002 bytes in all, two over the limit of 6000, though each archive alone
  // is within it.
  const std::string error = Refusal(file, limits);
  EXPECT_NE(error.find("The setup file is damaged: its archives unpack to"), std::string::npos) << error;
  EXPECT_NE(error.find("more than the 6000 a setup file may hold"), std::string::npos) << error;

  limits = PayloadLimits();
  limits.files = 3;
  // Four files against a limit of 3: the first two archives bring one each, and the third's two
  // take the total to 4, so archive 3 is named.
  EXPECT_NE(Refusal(file, limits).find("archive 3: an archive claims 2 files, more than a setup file may hold"),
            std::string::npos);

  limits.files = 4;
  limits.bytes = 8000;
  SetupPayload payload;
  std::string error_within;
  // With room for 4 files and 8000 bytes the same file reads, so the limits, not the content,
  // caused the refusals above.
  EXPECT_TRUE(Read(file, &payload, &error_within, limits)) << error_within;
}

// A file the installer cannot write stops the unpacking with the writer's own words; a
// damaged stream found while unpacking is said to be damage.
TEST(SetupFile, UnpackingReportsWhoFailed) {
  const std::vector<uint8_t> file = Build({{{"a.txt", "", Bytes("hello")}, {"b.txt", "", Bytes("world")}}});
  MemoryByteSource source(file);
  SetupPayload payload;
  std::string error;
  ASSERT_TRUE(ReadSetupPayload(&source, WesternNames(), &payload, &error)) << error;
  // Each value makes a different call in the sink's sequence fail, from the first Begin onward;
  // the sink's own message must come back unchanged.
  for (int fail_at : {0, 1, 2, 3, 5}) {
    CollectingSink sink;
    sink.fail_at = fail_at;
    EXPECT_FALSE(UnpackSetupArchive(&source, payload, 0, WesternNames(), &sink, &error));
    EXPECT_EQ(error, "the disk is full") << fail_at;
  }
  std::vector<uint8_t> changed = file;
  // The payload was read from the intact file, so this damage inside archive 1's stream is met
  // only while unpacking, and it is reported as damage.
  changed[payload.streams[0].start + 10] ^= 0xFF;
  MemoryByteSource changed_source(changed);
  CollectingSink sink;
  EXPECT_FALSE(UnpackSetupArchive(&changed_source, payload, 0, WesternNames(), &sink, &error));
  EXPECT_NE(error.find("The setup file is damaged: archive 1"), std::string::npos) << error;
}

TEST(SetupFile, TextsStayWithinTheirFields) {
  std::array<uint8_t, kSetupTrailerSize> bytes;
  bytes.fill('x');  // every length byte 120, no terminator anywhere
  const SetupTrailer t = DecodeSetupTrailer(bytes.data());
  // Decoding never reads past a field: title, licence and main arguments stop at 50, 4096 and 12,
  // while group takes the 120 its length byte claims.
  EXPECT_EQ(t.title.size(), 50u);
  EXPECT_EQ(t.licence.size(), 4096u);
  EXPECT_EQ(t.welcome.size(), 1024u);
  EXPECT_EQ(t.main_arguments.size(), 12u);
  EXPECT_EQ(t.group.size(), 120u);

  SetupTrailer long_texts;
  long_texts.title = std::string(80, 't');
  long_texts.licence = std::string(5000, 'l');
  long_texts.group = std::string(300, 'g');
  // Encoding cuts texts to fit: 80 title characters keep 50, 5000 licence characters keep 4095,
  // and 300 group characters keep 255.
  const SetupTrailer back = DecodeSetupTrailer(EncodeSetupTrailer(long_texts).data());
  EXPECT_EQ(back.title, std::string(50, 't'));
  EXPECT_EQ(back.licence, std::string(4095, 'l'));
  EXPECT_EQ(back.group, std::string(255, 'g'));
}

}  // namespace
}  // namespace px
