// Turns the console font and the Hershey stroke font into C++ constant arrays,
// so that the program carries its fonts and reads no font file when it runs.
//
//   varpu_fontgen OUT.cpp CP865.psf.gz CP850.psf.gz ROWMANT.jhf
//
// Code page 865 differs from code page 437 at 155, 157 and 175 (o-slash, O-slash
// and the currency sign instead of cent, yen and the right guillemet). The second
// console font, code page 850, has all three 437 glyphs: the guillemet at 175, but
// cent and yen at 189 and 190, its own 155 and 157 being the slashed o's again.

#include <zlib.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kGlyphCount = 256;
constexpr int kGlyphHeight = 8;
using Bitmap = std::array<std::uint8_t, kGlyphCount * kGlyphHeight>;

std::vector<std::uint8_t> ReadGzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) throw std::runtime_error("cannot open " + path);
  std::vector<std::uint8_t> data;
  std::array<std::uint8_t, 4096> chunk{};
  int got = 0;
  while ((got = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0)
    data.insert(data.end(), chunk.begin(), chunk.begin() + got);
  const bool failed = got < 0;
  gzclose(file);
  if (failed) throw std::runtime_error("cannot decompress " + path);
  return data;
}

// A PSF version 1 font of 8 x 8 glyphs: magic 36 04, mode, bytes per glyph.
Bitmap ReadPsf8x8(const std::string& path) {
  const auto data = ReadGzip(path);
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04)
    throw std::runtime_error(path + " is not a PSF1 font");
  if (data[3] != kGlyphHeight) throw std::runtime_error(path + " does not have 8-pixel glyphs");
  if (data.size() < 4 + Bitmap().size()) throw std::runtime_error(path + " is too short");
  Bitmap bitmap{};
  std::copy(data.begin() + 4, data.begin() + 4 + static_cast<long>(bitmap.size()), bitmap.begin());
  return bitmap;
}

struct StrokeGlyph {
  int left = 0, right = 0;
  std::vector<std::pair<int, int>> vertices;  // (-128, -128) lifts the pen
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// JHF records: 5 characters of glyph number, 3 of vertex count (the left and right
// bearings count as one), then the pairs, each coordinate offset by 'R'; " R" lifts
// the pen. A record may continue over line breaks, which carry no data.
std::vector<StrokeGlyph> ReadJhf(const std::string& path) {
  std::string text;
  for (char c : ReadText(path))
    if (c != '\n' && c != '\r') text.push_back(c);
  std::vector<StrokeGlyph> glyphs;
  std::size_t pos = 0;
  while (pos + 8 <= text.size()) {
    const int count = std::stoi(text.substr(pos + 5, 3));
    pos += 8;
    if (count < 1 || pos + 2 * static_cast<std::size_t>(count) > text.size())
      throw std::runtime_error(path + ": record " + std::to_string(glyphs.size()) + " is cut");
    StrokeGlyph glyph;
    glyph.left = text[pos] - 'R';
    glyph.right = text[pos + 1] - 'R';
    for (int i = 1; i < count; ++i) {
      const char x = text[pos + 2 * i], y = text[pos + 2 * i + 1];
      if (x == ' ' && y == 'R') glyph.vertices.emplace_back(-128, -128);
      else glyph.vertices.emplace_back(x - 'R', y - 'R');
    }
    pos += 2 * static_cast<std::size_t>(count);
    glyphs.push_back(std::move(glyph));
  }
  if (glyphs.size() < 95) throw std::runtime_error(path + ": fewer glyphs than ASCII 32..126");
  glyphs.resize(96);  // ASCII 32..127; a missing 127 stays empty
  return glyphs;
}

void WriteBitmap(std::ostream& out, const Bitmap& bitmap) {
  out << "const std::uint8_t kBitmap8x8[256][8] = {\n";
  for (int g = 0; g < kGlyphCount; ++g) {
    out << "  {";
    for (int r = 0; r < kGlyphHeight; ++r)
      out << (r ? ", " : "") << static_cast<int>(bitmap[g * kGlyphHeight + r]);
    out << "},\n";
  }
  out << "};\n\n";
}

void WriteStrokes(std::ostream& out, const std::vector<StrokeGlyph>& glyphs) {
  std::size_t first = 0;
  out << "const StrokeGlyph kStrokeGlyphs[96] = {\n";
  for (const auto& g : glyphs) {
    out << "  {" << g.left << ", " << g.right << ", " << first << ", " << g.vertices.size()
        << "},\n";
    first += g.vertices.size();
  }
  out << "};\n\nconst std::int8_t kStrokeVertices[][2] = {\n";
  for (const auto& g : glyphs)
    for (const auto& [x, y] : g.vertices) out << "  {" << x << ", " << y << "},\n";
  if (first == 0) out << "  {0, 0},\n";
  out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: varpu_fontgen OUT.cpp CP865.psf.gz CP850.psf.gz ROWMANT.jhf\n";
    return 2;
  }
  try {
    Bitmap bitmap = ReadPsf8x8(argv[2]);
    const Bitmap cp850 = ReadPsf8x8(argv[3]);
    constexpr std::pair<int, int> kFrom850[] = {
        {155, 189}, {157, 190}, {175, 175}};  // 437 place, 850 place
    for (const auto& [to, from] : kFrom850)
      for (int r = 0; r < kGlyphHeight; ++r)
        bitmap[to * kGlyphHeight + r] = cp850[from * kGlyphHeight + r];
    const auto strokes = ReadJhf(argv[4]);

    std::ofstream out(argv[1], std::ios::binary);
    out << "// Generated by varpu_fontgen from the console-data and hershey-fonts-data files.\n"
           "#include \"platform/font_data.h\"\n\nnamespace varpu::platform::fonts {\n\n";
    WriteBitmap(out, bitmap);
    WriteStrokes(out, strokes);
    out << "\n}  // namespace varpu::platform::fonts\n";
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "varpu_fontgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
