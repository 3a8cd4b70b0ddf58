// The edit's entries in the string table. The resource compiler reads this file too.
#pragma once

#define IDS_ODC_PASTE 65232
#define IDS_ODC_COPY 65233
#define IDS_ODC_CUT 65234
#define IDS_ODC_UNDO 65235
#define IDS_ODC_SELECTALL 65236
#define IDS_ODC_DELETE 65237
#define IDS_ODC_SEARCH 65238
#define IDS_ODC_SEARCHATTOP 65239
#define IDS_ODC_SEARCHATBOTTOM 65240
