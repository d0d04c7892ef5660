#pragma once

// Equivalent-circuit editor, simulator and fitter state embedded in the document. Stand-in until
// the circuit subsystem fills it.
class CCircuitModel {
};
