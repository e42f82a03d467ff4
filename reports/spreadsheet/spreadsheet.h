#pragma once

// The spreadsheet component as a whole: application, workbooks, sheets, ranges and charts.
#include "reports/spreadsheet/application.h"
#include "reports/spreadsheet/cell_range.h"
#include "reports/spreadsheet/cell_style.h"
#include "reports/spreadsheet/cell_value.h"
#include "reports/spreadsheet/chart.h"
#include "reports/spreadsheet/chart_shapes.h"
#include "reports/spreadsheet/sheet_errors.h"
#include "reports/spreadsheet/sheet_workbook.h"
#include "reports/spreadsheet/worksheet.h"
