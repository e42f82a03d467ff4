/*
 * Builds a RunModel whose slots are lambdas that hold this ScriptedModel and ctx, so both must
 * outlive the model. Each slot adds a line to calls and writes fixed values into the stand arrays
 * of ctx. SolveWeibull fails at a chosen call and sets the minimum diameter of the record whose
 * block it gets. ThinningDue follows params.ThinTrigger.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/run/program_context.h"
#include "engine/run/run_driver.h"

namespace grovix::testing {

// Which of the three stand arrays Stands is: "before", "after" or "removed".
inline std::string ArrayName(const StandArray& Stands, const ProgramContext& ctx) {
  return &Stands == &ctx.StandBefore ? "before" : &Stands == &ctx.StandAfter ? "after" : "removed";
}

// A stand model that records every call and follows a small script: every record gets the
// classes 3 and 4, a minimum diameter of 1 inch (or a negative one where asked), and the ages
// whose trigger is set are thinned.
struct ScriptedModel {
  std::vector<std::string> calls;
  // weibullCalls is counted from 1 over every call, and it is never reset: with 2 here, the second
  // call sets Failed, and no later call clears it.
  int failWeibullAtCall = 0;  // 1-based; 0 never
  double negativeDminAtAge = 0;
  // Left null, no record gets the negative diameter, whatever the age.
  const StandArray* negativeDminIn = nullptr;  // the array whose record gets it
  // Growth writes this into StandBefore's basal area, which CalculateStemDetails then keeps.
  double grownBA = 100;
  double removedTrees = 50;
  int weibullCalls = 0;

  RunModel Model(ProgramContext& ctx) {
    RunModel m;
    m.StartTreesThinned = [this](ProgramContext&, double& TS, double, double&, double, double&,
                                 double, double) {
      calls.push_back("start trees thinned");
      // The start trees are overwritten: 400 for a thinned stand, 500 for an unthinned one.
      TS = 400;
    };
    m.StartTreesUnthinned = [this](ProgramContext&, double& TS, double, double, double, double) {
      calls.push_back("start trees unthinned");
      TS = 500;
    };
    m.InitialStandThinned = [this](ProgramContext&, std::int16_t, std::int16_t Age, std::int16_t,
                                   std::int16_t, double, double) {
      calls.push_back("initial thinned " + std::to_string(Age));
    };
    m.InitialStandUnthinned = [this](ProgramContext&, std::int16_t, std::int16_t Age) {
      calls.push_back("initial unthinned " + std::to_string(Age));
    };
    // The lambdas read the records through the captured ctx, not through the ProgramContext that
    // the call passes.
    m.GrowThinnedStand = [this, &ctx](ProgramContext&, std::int16_t i) {
      calls.push_back("grow thinned " + std::to_string(ctx.StandBefore[i].Age));
      ctx.StandBefore[i].BA = grownBA;
    };
    m.GrowUnthinnedStand = [this, &ctx](ProgramContext&, std::int16_t i) {
      calls.push_back("grow unthinned " + std::to_string(ctx.StandBefore[i].Age));
      ctx.StandBefore[i].BA = grownBA;
    };
    m.SwitchSurvivalModel = [this, &ctx](ProgramContext&, std::int16_t i) {
      calls.push_back("switch " + std::to_string(ctx.StandBefore[i].Age));
    };
    m.SolveWeibull = [this, &ctx](ProgramContext&, StandRecord::WeibullParameters& w, double,
                                  const double&, const double&, bool& Failed) {
      ++weibullCalls;
      w.C = 3;
      if (weibullCalls == failWeibullAtCall) {
        Failed = true;
      }
      // The record whose block this is: find it to set its minimum diameter.
      for (StandArray* a : {&ctx.StandBefore, &ctx.StandAfter}) {
        for (StandRecord& r : *a) {
          if (&r.Weibull == &w) {
            // With negativeDminAtAge 35 and negativeDminIn set to &ctx.StandAfter, the after
            // record of age 35 gets -0.5, and the before record of age 35 gets 1.0.
            r.Dmin = r.Age == negativeDminAtAge && a == negativeDminIn ? -0.5 : 1.0;
          }
        }
      }
    };
    m.DiameterDistribution = [this, &ctx](ProgramContext&, StandArray& s, std::int16_t i) {
      calls.push_back("classes " + ArrayName(s, ctx) + " " + std::to_string(s[i].Age));
      s[i].MinClass = 3;
      s[i].MaxClass = 4;
      s[i].DiameterClass[3].TPA = 100;
      s[i].DiameterClass[4].TPA = 50;
    };
    m.CalculateStemDetails = [this, &ctx](ProgramContext&, StandArray& s, std::int16_t i,
                                          double age, bool thinned) {
      calls.push_back("stems " + ArrayName(s, ctx) + " " + std::to_string(static_cast<int>(age)) +
                      (thinned ? " thinned" : " unthinned"));
      // A basal area of 0 becomes 90; one already set stays, so 100 after growth stays 100.
      s[i].BA = s[i].BA == 0 ? 90 : s[i].BA;
    };
    m.CalculateSPBHazard = [this, &ctx](ProgramContext&, StandArray& s, std::int16_t i) {
      calls.push_back("hazard " + ArrayName(s, ctx) + " " + std::to_string(s[i].Age));
    };
    m.ThinningDue = [](const ProgramContext& c, std::int16_t i, std::int16_t, std::int16_t) {
      // Only ThinTrigger[i] decides; the other two arguments are not used.
      return c.params.ThinTrigger[i] > 0;
    };
    m.ThinStand = [this, &ctx](ProgramContext& c, std::int16_t i) {
      calls.push_back(std::string("thin ") + (c.params.StandIsThinned ? "thinned " : "unthinned ") +
                      std::to_string(ctx.StandAfter[i].Age) + " " +
                      ctx.StandAfter[i].ThinCode.Str());
      return 60.0;
    };
    m.CalculateRemovedComponent = [this, &ctx](ProgramContext&, std::int16_t i) {
      calls.push_back("removed " + std::to_string(i));
      ctx.StandRemoved[i].ThinCode = "C";
      // The age is copied from StandAfter[i], so that record must be filled before this is called.
      ctx.StandRemoved[i].Age = ctx.StandAfter[i].Age;
      ctx.StandRemoved[i].TPA = removedTrees;
      ctx.StandRemoved[i].MinClass = 3;
      ctx.StandRemoved[i].MaxClass = 4;
    };
    return m;
  }
};

}  // namespace grovix::testing
