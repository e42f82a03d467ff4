/*
 * Writes the plain-text report line by line through the report file: a header with version,
 * thinning history and initial stand, then for each record an age block (heading, attributes,
 * diameter-class table, totals, hazard results), and at the end a legend of thinning codes. All
 * text goes through Write, which checks the file after each write and throws a device I/O run-time
 * error on failure, so the report stops at its first failed write. TextTableHeader stores the
 * table width in LineWidth. The totals rule, the hazard underline and the closing rule take their
 * length from the most recent table header.
 */
#include "reports/text_report.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/run/desktop.h"
#include "engine/run/error_reporter.h"
#include "engine/services/checked_math.h"
#include "engine/services/display_mask.h"
#include "engine/services/errors.h"
#include "reports/text_columns.h"
#include "reports/version_line.h"

namespace grovix {
namespace {

constexpr const char* kLineEnd = "\r\n";
// The header rule has this fixed width, independent of the table widths later stored in LineWidth.
constexpr int kHeaderRuleWidth = 130;
constexpr std::int32_t kErrDeviceIO = 57;  // "Device I/O error"

std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// A rating text without its leading and trailing blanks.
std::string Trimmed(const std::string& text) {
  // An empty or all-blank text gives an empty string; otherwise the span from the first to the
  // last non-blank character, so "  ab " gives "ab".
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    return "";
  }
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Formats the magnitude with %.15g, upper-cases the exponent mark, drops a lone leading zero and
// then restores the sign: -0.25 gives "0.25", then ".25", then "-.25"; 1e20 gives "1E+20"; 0 stays
// "0" because a single character is never cut.
std::string PlainNumber(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value < 0 ? -value : value);
  std::string digits = buf;
  for (char& c : digits) {
    c = c == 'e' ? 'E' : c;
  }
  // No digit before the decimal point between -1 and 1: "0.5" is written ".5".
  if (digits.size() > 1 && digits[0] == '0' && !(digits[1] >= '0' && digits[1] <= '9')) {
    digits.erase(0, 1);
  }
  return (value < 0 ? "-" : "") + digits;
}

// PlainNumber never returns an empty string, so text[0] exists; a minus sign takes the place of
// the leading blank, so 120 gives " 120 " and -3.5 gives "-3.5 ".
std::string NumberItem(double value) {
  const std::string text = PlainNumber(value);
  return (text[0] == '-' ? "" : " ") + text + " ";
}

// The message joins the report's path with the reason the report file gives for its last failure.
void TextReportOutput::RaiseWriteFault() const {
  throw RuntimeError(kErrDeviceIO, kProgramErrorSource,
                     "Device I/O error: the report " + ctx_.params.OutputFile +
                         " could not be saved: " + report_.Outcome().reason);
}

// The file state is checked after every single write, so a failure raises at once instead of at
// the end.
void TextReportOutput::Write(std::string_view text) {
  report_.Write(text);
  if (!report_.Good()) {
    RaiseWriteFault();
  }
}

// The line end goes through Write as well, so a failure while ending the line also raises the
// fault.
void TextReportOutput::WriteLine(std::string_view text) {
  Write(text);
  Write(kLineEnd);
}

namespace {

// The thinnings before the run: times, age of the last one, and what it left where known.
std::string HistoryLine(const RunParameters& p) {
  // Times and age are always printed, even when zero.
  std::string history = "Times previously thinned:  " + FormatRight(p.TimesPrevThin, "##") +
                        "   Age at last thinning:  " + FormatRight(p.AgeThinned, "##");
  // Basal area and residual trees are printed only when positive, so a zero leaves the item off
  // the line.
  if (p.ThinBA > 0) {
    history += "   Basal area after last thinning:  " + FormatRight(p.ThinBA, "###.#");
  }
  if (p.ThinTS > 0) {
    history += "   Residual trees after last thinning:  " + FormatRight(p.ThinTS, "####");
  }
  return history;
}

// The stand at the start as the user gave it; empty when nothing was given.
std::string CurrentStandLine(const RunParameters& p) {
  // Each part appears only when positive. When TS is 0 the line starts with the blanks of the next
  // part, and when all three are 0 the header gets an empty line.
  std::string current;
  if (p.TS > 0) {
    current += "Surviving trees: " + FormatRight(p.TS, "####");
  }
  if (p.BA > 0) {
    current += "   Current basal area:  " + FormatRight(p.BA, "###.#");
  }
  if (p.TP > 0) {
    current += "   Trees planted: " + FormatRight(p.TP, "####");
  }
  return current;
}

}  // namespace

void TextReportOutput::TextFileSetup(bool& Failed) {
  Failed = false;
  const RunParameters& p = ctx_.params;
  try {
    // A failed open becomes a path/file access error, which is caught below and reported in the
    // message box.
    if (!report_.Open(p.OutputFile)) {
      throw RuntimeError(kErrPathAccess, kProgramErrorSource, "Path/File access error");
    }
    WriteLine(VersionLine(*ctx_.desktop.clock));
    if (p.StandIsThinned) {
      WriteLine("Previously Thinned Stand");
      WriteLine(HistoryLine(p));
    } else {
      WriteLine("Previously Unthinned Stand");
    }
    WriteLine(CurrentStandLine(p));
    WriteLine(std::string(kHeaderRuleWidth, '-'));
    WriteLine("");
    WriteLine("");
    // A failed flush counts as a write fault, just like a failed write.
    if (!report_.Flush()) {
      RaiseWriteFault();
    }
  } catch (const ProgramEndUnwind&) {
    throw;
  } catch (const std::exception& error) {
    // While the report file is in a bad state, its own failure reason replaces the exception text
    // in the message.
    ctx_.desktop.dialogs->ShowMessage(
        {.text = "Cannot create text file " + p.OutputFile + ": " +
                 (report_.Good() ? std::string(error.what()) : report_.Outcome().reason) + ".",
         .title = "No Textfile",
         .icon = MsgIcon::Critical});
    // Failed is set only here, after the message; a later failed write during the run is not
    // caught by this handler.
    Failed = true;
  }
}

void TextReportOutput::TextTableHeader(std::int16_t Summary) {
  const bool summary = Summary != 0;
  // LineWidth is set before the rules so that these rules, and the later ones of the same table,
  // match this table's width.
  LineWidth = TableLineWidth(ctx_.params, summary);
  const std::string rule(static_cast<std::size_t>(LineWidth), '-');
  WriteLine(rule);
  for (const std::string& line : TableHeadingLines(ctx_.params, summary)) {
    WriteLine(line);
  }
  WriteLine(rule);
}

namespace {

// What a set trigger measures, with its value (a density) or the word of its hazard class.
std::string TriggerText(const RunParameters& p, double trigger) {
  // An unknown trigger kind gives an empty text; the target still follows, so the line is still
  // ended.
  switch (p.ThinTriggerMethod) {
    case kTriggerBasalArea:
      return "Basal Area > " + NumberItem(trigger);
    case kTriggerTreesPerAcre:
      return "Trees per Acre > " + NumberItem(trigger);
    case kTriggerDensityIndex:
      return "Stand Density Index > " + NumberItem(trigger);
    // For the hazard triggers the trigger value is taken through CInt as the class passed to
    // HazardClassWord instead of being printed as a number.
    case kTriggerArkansas:
      return std::string("Arkansas SPB Hazard Rating at least ") +
             HazardClassWord(p.ThinTriggerMethod, CInt(trigger));
    case kTriggerTexas:
      return std::string("Texas SPB Hazard Rating at least ") +
             HazardClassWord(p.ThinTriggerMethod, CInt(trigger));
    case kTriggerMississippi:
      return std::string("Mississippi B SPB Hazard Rating at least ") +
             HazardClassWord(p.ThinTriggerMethod, CInt(trigger));
    default:
      return "";
  }
}

std::string TargetText(const RunParameters& p, double target) {
  switch (p.ThinMethod) {
    case kTargetBasalArea:
      return "Basal Area (sqft/acre) = " + NumberItem(target);
    case kTargetTreesPerAcre:
      return "Trees per Acre = " + NumberItem(target);
    case kTargetDensityIndex:
      return "Stand Density Index = " + NumberItem(target);
    default:
      return "";  // an unknown target kind still ends its line
  }
}

}  // namespace

// The trigger and target of the age, on the age line; a Mississippi B trigger ends the line
// after its class word and the target starts the next line under "Thinning Trigger:".
void TextReportOutput::WriteTriggerAndTarget(std::int16_t I) {
  const RunParameters& p = ctx_.params;
  const double trigger = p.ThinTrigger[I];
  Write(Blanks(5) + "Thinning Trigger:  ");
  // The negated test catches zero, negative values and NaN alike: the line ends with the notice
  // and no target is written.
  if (!(trigger > 0)) {
    WriteLine("No thinning requested.");
    return;
  }
  const std::string triggerText = TriggerText(p, trigger);
  // Only the Mississippi B text ends the line here; the other triggers keep the target on the same
  // line, after 16 blanks.
  if (p.ThinTriggerMethod == kTriggerMississippi) {
    WriteLine(triggerText);
  } else {
    Write(triggerText);
  }
  WriteLine(Blanks(16) + "Thinning Target:  " + TargetText(p, p.ThinTarget[I]));
}

void TextReportOutput::WriteStandAttributes(const StandRecord& R) {
  // A removed component gets only dominant height and mean diameter, tab-indented, without site
  // index, percentile, density index or Weibull parameters.
  if (R.ThinCode == kCodeRemoved) {
    WriteLine("\tDominant Height       " + FormatRight(R.HD, "###.0"));
    WriteLine("\tQuadratic Mean DBH    " + FormatRight(R.QMD, "###.###"));
    return;
  }
  const RunParameters& p = ctx_.params;
  WriteLine("  Dominant Height        " + FormatRight(R.HD, "###.0") +
            "        Weibull Parameters");
  // The base age goes through PlainNumber, so 25 prints as "25" without padding.
  WriteLine("  SI(Base Age " + PlainNumber(p.BaseAge) + ")" + Blanks(8) +
            FormatRight(p.SI, "###.0") + "       A=    " + FormatRight(R.Weibull.A, "###.000"));
  WriteLine("  Quadratic Mean DBH     " + FormatRight(R.QMD, "###.##0") +
            "     B=    " + FormatRight(R.Weibull.B, "###.000"));
  WriteLine("  93rd Percentile        " + FormatRight(R.D93, "###.###") +
            "     C=    " + FormatRight(R.Weibull.C, "###.000"));
  WriteLine("  Stand Density Index    " + FormatRight(R.SDI, "###.#"));
}

void TextReportOutput::TextAgeHeader(const StandArray& Stands, std::int16_t I) {
  const StandRecord& R = Stands[I];
  // The age is written without a line end; what follows decides whether the title shares this
  // line.
  Write("  Age   " + FormatRight(R.Age, "###"));
  const std::string code = R.ThinCode.Str();
  // For unthinned and before-thinning records the trigger and target lines end the age line, so
  // the title starts a line of its own; other codes put the title on the age line.
  if (code == kCodeNoThin || code == kCodeBeforeThin) {
    WriteTriggerAndTarget(I);
  }
  const char* title = code == kCodeBeforeThin  ? "Before Thinning Information"
                      : code == kCodeAfterThin ? "After Thinning Information"
                      : code == kCodeRemoved   ? "Component Removed from Thinning"
                                               : "No Thinning this year";
  WriteLine(Blanks(9) + title);
  WriteLine("");
  WriteStandAttributes(R);
  TextTableHeader(0);
}

void TextReportOutput::TextStandStock(const StandArray& Stands, std::int16_t I) {
  const StandRecord& R = Stands[I];
  // Classes run from MinClass to MaxClass inclusive; no rows are written when MinClass exceeds
  // MaxClass.
  const std::int16_t first = R.MinClass;
  const std::int16_t last = R.MaxClass;
  const std::vector<TextOutputColumn> columns = OutputColumns(ctx_.params);
  for (int j = first; j <= last; ++j) {
    const DiameterClass& D = R.DiameterClass[j];
    // Four base cells of 10 characters each make up the 40 base columns counted in the table
    // width.
    std::string row = FormatRight(j, "     #### ") + FormatRight(D.TPA, "   ###0.0 ") +
                      FormatRight(D.BasalArea, "    ##0.0 ") + FormatRight(D.Height, "    ##0.0 ");
    AppendOutputCells(row, columns, [&D](int k) { return D.Member(k); });
    WriteLine(row);
  }
}

void TextReportOutput::TextStandTotals(const StandArray& Stands, std::int16_t I) {
  const StandRecord& R = Stands[I];
  const std::string rule(static_cast<std::size_t>(LineWidth), '-');
  WriteLine(rule);
  // " Total    " plus TPA, BA and 10 blanks under the height column make 40 characters, so the
  // totals line up under the stand table's output cells.
  std::string row = " Total    " + FormatRight(R.TPA, "  ####0.0 ") +
                    FormatRight(R.BA, "  ####0.0 ") + Blanks(10);
  AppendOutputCells(row, OutputColumns(ctx_.params), [&R](int k) { return R.Totals[k]; });
  WriteLine(row);
  WriteLine(rule);
  WriteLine("");
  WriteLine("");
}

void TextReportOutput::TextHazardResults(const StandArray& Stands, std::int16_t I) {
  const StandRecord& R = Stands[I];
  const HazardOptions& spb = ctx_.params.SPB;
  // The section is written only for a record that is not a removed component and only when at
  // least one hazard model is selected.
  if (!(R.ThinCode == kCodeRemoved) && (spb.AR || spb.MS || spb.TX)) {
    WriteLine("");
    WriteLine("Southern Pine Beetle Hazard Rating Results:");
    if (spb.AR) {
      WriteLine("The AR Hazard Score is " + FormatMask(R.ARScore, "###0") +
                " which is interpreted as " + Trimmed(R.ARRating.Str()) + ".");
    }
    if (spb.MS) {
      WriteLine("The MS Hazard B score is " + FormatMask(R.MSScore, "###0") +
                " which is interpreted as " + Trimmed(R.MSRating.Str()) + ".");
    }
    if (spb.TX) {
      WriteLine("The TX Hazard for a" + spb.LandformText + " site is " + Trimmed(R.TXRating.Str()) +
                ".");
      WriteLine("  This means the the 5-year loss projection is " + FormatMask(R.TXSpots, "0.000") +
                " spots/ac.");
      WriteLine("or " + FormatMask(R.TXTrees, "0.000") + " trees/ac. with live beetles.");
    }
  }
  // The blank line and the underscore rule are always written; they close the age block even when
  // there are no hazard results.
  WriteLine("");
  WriteLine(std::string(static_cast<std::size_t>(LineWidth), '_'));
}

void TextReportOutput::TextClosingBlock() {
  // The rule takes the width of the last table header written, which after the summary chart is
  // the chart's width.
  WriteLine(std::string(static_cast<std::size_t>(LineWidth), '-'));
  WriteLine("");
  WriteLine("");
  WriteLine("   Thinning Codes:");
  // Each legend line is the code followed directly by its legend text.
  WriteLine(std::string("   ") + kCodeNoThin + kLegendNoThin);
  WriteLine(std::string("   ") + kCodeBeforeThin + kLegendBeforeThin);
  WriteLine(std::string("   ") + kCodeAfterThin + kLegendAfterThin);
  WriteLine(std::string("   ") + kCodeRemoved + kLegendRemoved);
}

}  // namespace grovix
