#pragma once

class CIzDoc;
class CGraphOptions;

// Where each value of the graph-options record lives in the document and the graph settings: one
// table serves both directions. Filling also sets the interactive 3-D options to the state they
// always open in; storing writes back every field but the read-only ones and the 3-D options.
void FillGraphOptions(CIzDoc& doc, CGraphOptions& options);
void StoreGraphOptions(const CGraphOptions& options, CIzDoc& doc);
