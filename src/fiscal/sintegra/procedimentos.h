// The SQL behind each Sintegra record. Unless noted, a statement takes :empresa, :inicio and :diaSeguinte.
#pragma once

#include <QString>

namespace velvora::fiscal {

// Purchase and sale notes.
QString proc_registro_50();
QString proc_registro_51();
QString proc_registro_53();
QString proc_registro_54();

// Fiscal printers. 60A, 60D and 60I take :reducao alone; 60R also takes :numSerie.
QString proc_registro_60M();
QString proc_registro_60A();
QString proc_registro_60D();
QString proc_registro_60I();
QString proc_registro_60R();

// Consumer notes: series D and NFC-e.
QString proc_registro_61();
QString proc_registro_61R();

// Transport documents, and the purchases that came by a carrier.
QString proc_registro_70();
QString proc_registro_71();

/// The stock at the end of :dia. It takes :empresa and :diaSeguinte too.
QString proc_registro_74();

} // namespace velvora::fiscal
