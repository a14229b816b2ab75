#pragma once

namespace velmo {

// `velmo import-rows IN OUT [--scene FILE] [--id ID]`: a dialogue spreadsheet (comma-separated text) into
// a flowchart's JSON. Exit 0 when written, 1 for a bad command line or a file that cannot be read or
// written, 2 when the spreadsheet holds rows that cannot be imported (each named with its row; OUT is
// then left as it was).
int RunImportRows(int argc, char** argv);

} // namespace velmo
