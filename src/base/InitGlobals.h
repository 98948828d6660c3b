#pragma once

#include <QString>

// The base of every working folder, ending in "/": the folder named by the environment
// setting ORVQRM_WORK_FOLDER when it is set; else, for an installed program (in a "bin" folder
// with "share/orvqrm" beside it), the user's state folder $XDG_STATE_HOME/orvqrm
// (~/.local/state/orvqrm); else the program's folder.
QString workFolderBase();

// Start-up initialisation, called once before anything else: puts the session record back to
// its first values, fills the folders, the machine identity and the connector defaults, and
// creates the working folders that do not exist yet (one that cannot be created is skipped).
void sfg_InitGlobals();
