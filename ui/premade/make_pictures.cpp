// Draws the start-up screen's pictures at their design size when the program is built and
// writes them as C++ source: runs of equal pixels, row by row (ui/premade_picture.h). The program
// then shows them as they are, without drawing them at start-up.
//   make_pictures OUTPUT.cpp
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ui/picture_scenes.h"

namespace {

struct Runs {
  std::vector<std::uint32_t> pixels;
  std::vector<std::uint16_t> lengths;
  std::vector<std::uint32_t> rows;
  bool opaque = true;
};

Runs RunsOf(const QImage& image) {
  Runs runs;
  for (int y = 0; y < image.height(); ++y) {
    runs.rows.push_back(static_cast<std::uint32_t>(runs.pixels.size()));
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      runs.opaque = runs.opaque && (row[x] >> 24) == 0xFF;
      if (x > 0 && row[x] == runs.pixels.back()) {
        ++runs.lengths.back();
      } else {
        runs.pixels.push_back(row[x]);
        runs.lengths.push_back(1);
      }
    }
  }
  runs.rows.push_back(static_cast<std::uint32_t>(runs.pixels.size()));
  return runs;
}

template <typename Value>
void WriteArray(std::ofstream& out, const char* type, const std::string& name,
                const std::vector<Value>& values) {
  out << "const " << type << " " << name << "[] = {";
  for (std::size_t i = 0; i < values.size(); ++i) {
    out << (i % 10 == 0 ? "\n   " : "") << " 0x" << std::hex << values[i] << std::dec << ",";
  }
  out << "\n};\n";
}

void WritePicture(std::ofstream& out, const std::string& name, grovix::PictureScene scene,
                  QSize size) {
  const Runs runs = RunsOf(grovix::DrawScene(scene, size, 1));
  out << "namespace {\n";
  WriteArray(out, "std::uint32_t", name + "Pixels", runs.pixels);
  WriteArray(out, "std::uint16_t", name + "Lengths", runs.lengths);
  WriteArray(out, "std::uint32_t", name + "Rows", runs.rows);
  out << "}  // namespace\n"
      << "extern const PremadePicture kPremade" << name << ";\n"
      << "const PremadePicture kPremade" << name << "{" << size.width() << ", " << size.height()
      << ", " << (runs.opaque ? "true" : "false") << ", " << name << "Pixels, " << name
      << "Lengths, " << name << "Rows};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures OUTPUT.cpp\n");
    return 2;
  }
  const std::string target = argv[1];
  const std::string temporary = target + ".part";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << "// Made by ui/premade/make_pictures.cpp when the program was built: do not edit.\n"
        << "#include <cstdint>\n\n#include \"ui/premade_picture.h\"\n\nnamespace grovix {\n\n";
    WritePicture(out, "Dawn", grovix::PictureScene::Dawn, grovix::kDawnDesignSize);
    WritePicture(out, "Emblem", grovix::PictureScene::Emblem, grovix::kEmblemDesignSize);
    out << "}  // namespace grovix\n";
    if (!out.flush()) {
      std::fprintf(stderr, "make_pictures: %s cannot be written\n", temporary.c_str());
      return 1;
    }
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    std::perror("make_pictures");
    return 1;
  }
  return 0;
}
