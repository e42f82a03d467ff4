/* xlsxwriter_floor CELLS OUTPUT.xlsx
 *
 * The floor a workbook run is measured against: a bare C program that writes the value cells
 * listed in CELLS (by workbook_value_cells, from the whole-run workbook) onto the worksheets
 * "Full Tables" and "Summary Tables" and adds the run's six scatter charts on chart sheets, with
 * the distribution's libxlsxwriter and nothing else: no model, no styles, no merges, no risk
 * bands. The chart ranges are those of a run with every output and all three hazard models, whose
 * Arkansas and Mississippi scores stand in columns AL and AN of "Summary Tables".
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <xlsxwriter.h>

struct ChartLayout {
  const char* sheet;
  const char* y;
  const char* title;
  const char* valueTitle;
  const char* tickFormat;
};

static const struct ChartLayout kCharts[6] = {
    {"MS SPB", "='Summary Tables'!$AN$7:$AN$23", "Mississippi Hazard B Rating", "Rating", "000"},
    {"AR SPB", "='Summary Tables'!$AL$7:$AL$23", "Arkansas SPB Rating", "Rating", "000"},
    {"TPA graph", "='Summary Tables'!$D$7:$D$23", "Trees per Acre", "Trees per Acre", "000"},
    {"QMD graph", "='Summary Tables'!$F$7:$F$23", "Quadratic Mean Diameter",
     "Quadratic Mean Diameter (inches)", "00.0"},
    {"BA graph", "='Summary Tables'!$E$7:$E$23", "Basal Area", "Basal Area (sq. ft. per acre)",
     "000"},
    {"SDI graph", "='Summary Tables'!$G$7:$G$23", "Stand Density Index", "Stand Density Index",
     "000"},
};

static char* ReadAll(const char* path, size_t* size) {
  FILE* in = fopen(path, "rb");
  if (!in) {
    perror(path);
    return NULL;
  }
  fseek(in, 0, SEEK_END);
  long length = ftell(in);
  fseek(in, 0, SEEK_SET);
  char* data = malloc((size_t)length + 1);
  if (!data || fread(data, 1, (size_t)length, in) != (size_t)length) {
    fclose(in);
    free(data);
    return NULL;
  }
  fclose(in);
  *size = (size_t)length;
  return data;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: xlsxwriter_floor CELLS OUTPUT.xlsx\n");
    return 2;
  }
  size_t size = 0;
  char* cells = ReadAll(argv[1], &size);
  if (!cells) {
    return 1;
  }
  lxw_workbook* book = workbook_new(argv[2]);
  lxw_worksheet* sheets[2];
  sheets[0] = workbook_add_worksheet(book, "Full Tables");
  lxw_chartsheet* chartSheets[6];
  for (int n = 0; n < 6; ++n) {
    chartSheets[n] = workbook_add_chartsheet(book, kCharts[n].sheet);
  }
  sheets[1] = workbook_add_worksheet(book, "Summary Tables");

  char text[4096];
  for (size_t at = 0; at + 20 <= size;) {
    uint8_t sheet = (uint8_t)cells[at];
    uint8_t kind = (uint8_t)cells[at + 1];
    uint16_t column;
    uint32_t row, length;
    double number;
    memcpy(&column, cells + at + 2, sizeof column);
    memcpy(&row, cells + at + 4, sizeof row);
    memcpy(&number, cells + at + 8, sizeof number);
    memcpy(&length, cells + at + 16, sizeof length);
    at += 20;
    if (length >= sizeof text || at + length > size || sheet > 1) {
      fprintf(stderr, "%s: damaged cell list\n", argv[1]);
      return 1;
    }
    memcpy(text, cells + at, length);
    text[length] = '\0';
    at += length;
    if (kind == 0) {
      worksheet_write_number(sheets[sheet], row, column, number, NULL);
    } else if (kind == 1) {
      worksheet_write_string(sheets[sheet], row, column, text, NULL);
    } else {
      worksheet_write_formula_num(sheets[sheet], row, column, text, NULL, number);
    }
  }
  free(cells);

  for (int n = 0; n < 6; ++n) {
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS);
    chart_add_series(chart, "='Summary Tables'!$C$7:$C$23", kCharts[n].y);
    chart_title_set_name(chart, kCharts[n].title);
    chart_axis_set_name(chart->x_axis, "Age (years)");
    chart_axis_set_name(chart->y_axis, kCharts[n].valueTitle);
    chart_axis_set_num_format(chart->y_axis, kCharts[n].tickFormat);
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    chartsheet_set_chart(chartSheets[n], chart);
  }
  lxw_error error = workbook_close(book);
  if (error != LXW_NO_ERROR) {
    fprintf(stderr, "%s: %s\n", argv[2], lxw_strerror(error));
    return 1;
  }
  return 0;
}
