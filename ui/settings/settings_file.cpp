#include "ui/settings/settings_file.h"

#include "ui/settings/ini_file.h"

namespace grovix {

namespace {

// Calls visit(key, parameter) for the saved run parameters in file order while it returns true;
// false when a visit stopped the walk.
template <typename Visit>
bool ForEachSetting(RunParameters& p, Visit visit) {
  const auto numbered = [&](const std::string& stem, auto& array) {
    for (int k = std::remove_reference_t<decltype(array)>::kLower;
         k <= std::remove_reference_t<decltype(array)>::kUpper; ++k) {
      if (!visit(stem + std::to_string(k), array[k])) {
        return false;
      }
    }
    return true;
  };
  return visit("StartAge", p.StartAge) && visit("FinalAge", p.FinalAge) && visit("HD", p.HD) &&
         visit("SI", p.SI) && visit("TS", p.TS) && visit(" BA", p.BA) && visit("TP", p.TP) &&
         visit("BaseAge", p.BaseAge) && visit("Thinned", p.Thinned) &&
         visit("TimesPrevThin", p.TimesPrevThin) && visit("AgeThinned", p.AgeThinned) &&
         visit("ThinBA", p.ThinBA) && visit("ThinTS", p.ThinTS) && numbered("DoVol", p.DoVol) &&
         visit("CuftPerCord", p.CuftPerCord) && visit("ThinTriggerMethod", p.ThinTriggerMethod) &&
         numbered("ThinTrigger", p.ThinTrigger) && visit("ThinMethod", p.ThinMethod) &&
         numbered("ThinTarget", p.ThinTarget) && visit("SPB.SPB.AR", p.SPB.AR) &&
         visit("SPB.SPB.MS", p.SPB.MS) && visit("SPB.SPB.TX", p.SPB.TX) &&
         visit("SPB.SPB.landform", p.SPB.landform);
}

void Inform(ProgramContext& ctx, const std::string& text) {
  Message message;
  message.text = text;
  message.icon = MsgIcon::Information;
  ctx.desktop.dialogs->ShowMessage(message);
}

}  // namespace

std::vector<std::string> SettingKeyNames() {
  RunParameters scratch;
  std::vector<std::string> keys;
  ForEachSetting(scratch, [&](const std::string& key, auto&) {
    keys.push_back(key);
    return true;
  });
  return keys;
}

void SaveOptions(ProgramContext& ctx) {
  // The keys are set on the file's current content in memory and the file is replaced once, so
  // an interrupted save leaves the old file or the whole new one.
  IniWriter writer(ctx);
  ForEachSetting(ctx.params, [&](const std::string& key, auto& value) {
    writer.Set(key, value);
    return true;
  });
  if (writer.Commit() != 0) {
    Inform(ctx, "Options saved in " + ctx.params.ParameterFile);
  } else {
    Inform(ctx, "Options not saved due to an error");
  }
}

void RetrieveOptions(ProgramContext& ctx) {
  // The file is read once for all the keys.
  IniReader reader(ctx);
  const bool read = ForEachSetting(ctx.params, [&](const std::string& key, auto& value) {
    return reader.Read(key, value) != 0;
  });
  if (!read) {
    Inform(ctx, "Options could not be retrieved from " + ctx.params.ParameterFile);
  }
}

}  // namespace grovix
