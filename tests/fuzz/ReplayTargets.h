// The fuzz targets as the replay program calls them: VELMO_FUZZ_TARGET(name, function), one per target; the
// build renames each target's entry point to its function. Keep in step with Targets.cmake.
VELMO_FUZZ_TARGET("nrbf", VelmoFuzzNrbf)
VELMO_FUZZ_TARGET("main-records", VelmoFuzzMainRecords)
VELMO_FUZZ_TARGET("slot", VelmoFuzzSlot)
VELMO_FUZZ_TARGET("scene", VelmoFuzzScene)
VELMO_FUZZ_TARGET("flowchart", VelmoFuzzFlowchart)
VELMO_FUZZ_TARGET("loc-json", VelmoFuzzLocJson)
VELMO_FUZZ_TARGET("loc-csv", VelmoFuzzLocCsv)
VELMO_FUZZ_TARGET("keybindings", VelmoFuzzKeyBindings)
VELMO_FUZZ_TARGET("input-script", VelmoFuzzInputScript)
VELMO_FUZZ_TARGET("rows", VelmoFuzzRows)
VELMO_FUZZ_TARGET("achievements", VelmoFuzzAchievements)
