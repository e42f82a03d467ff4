// workbook_value_cells WORKBOOK CELLS
//
// Lists every cell of the worksheets "Full Tables" and "Summary Tables" of a workbook Grovix
// wrote that holds a value (a number, a text, or a formula with its result) into CELLS, in the
// form xlsxwriter_floor reads: per cell the sheet (0 or 1), the kind (0 number, 1 text,
// 2 formula), the column, the row, the number, the length of the text and the text (the formula
// with its "="), in the machine's byte order.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "reports/spreadsheet/spreadsheet.h"
#include "reports/spreadsheet/xlsx_file.h"

namespace {

void WriteCell(std::FILE* out, std::uint8_t sheet, const grovix::sheet::CellStore& store,
               const grovix::sheet::StoredCell& cell, int row) {
  const grovix::sheet::CellValue value = store.ValueOf(cell);
  std::uint8_t kind = 0;
  std::string text;
  double number = value.Number();
  if (cell.HasFormula()) {
    kind = 2;
    text = "=" + store.FormulaOf(cell);
  } else if (value.IsText()) {
    kind = 1;
    text = value.Text();
  } else if (!value.IsNumber()) {
    return;  // a cell with a style only
  }
  const std::uint16_t col = static_cast<std::uint16_t>(cell.column - 1);
  const std::uint32_t r = static_cast<std::uint32_t>(row - 1);
  const std::uint32_t length = static_cast<std::uint32_t>(text.size());
  std::fwrite(&sheet, 1, 1, out);
  std::fwrite(&kind, 1, 1, out);
  std::fwrite(&col, sizeof col, 1, out);
  std::fwrite(&r, sizeof r, 1, out);
  std::fwrite(&number, sizeof number, 1, out);
  std::fwrite(&length, sizeof length, 1, out);
  std::fwrite(text.data(), 1, text.size(), out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: workbook_value_cells WORKBOOK CELLS\n");
    return 2;
  }
  try {
    grovix::sheet::Application app;
    grovix::sheet::Workbook book(app);
    grovix::sheet::ReadWorkbookFile(book, argv[1]);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) {
      std::perror(argv[2]);
      return 1;
    }
    const char* names[2] = {"Full Tables", "Summary Tables"};
    for (std::uint8_t sheet = 0; sheet < 2; ++sheet) {
      const grovix::sheet::CellStore& store = book.Worksheets(names[sheet]).Store();
      for (const grovix::sheet::CellRow& row : store.Rows()) {
        for (const grovix::sheet::StoredCell& cell : row.cells) {
          WriteCell(out, sheet, store, cell, row.row);
        }
      }
    }
    return std::fclose(out) == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
