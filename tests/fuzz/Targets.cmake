# The fuzz targets: name (as tools/fuzz.sh knows it) and source (<Source>Fuzz.cpp in this folder).
set(VELMO_FUZZ_TARGETS
    nrbf:Nrbf main-records:MainRecords slot:Slot scene:Scene flowchart:Flowchart loc-json:LocJson
    loc-csv:LocCsv keybindings:KeyBindings input-script:InputScript rows:Rows achievements:Achievements)
