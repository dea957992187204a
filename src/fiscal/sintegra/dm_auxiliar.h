// The auxiliary fiscal queries of one company: a row for each Sintegra record, in the file's order, and the
// store of NF-e XML.
#pragma once

#include "base/periodo.h"
#include "data/connection.h"

namespace velvora::fiscal {

class TDmAuxiliar {
public:
    TDmAuxiliar(Connection& db, int empresa) : db_(db), empresa_(empresa) {}

    Query AbreDadosRegistro50(const Periodo& periodo) const;
    Query AbreDadosRegistro51(const Periodo& periodo) const;
    Query AbreDadosRegistro53(const Periodo& periodo) const;
    Query AbreDadosRegistro54(const Periodo& periodo) const;
    Query AbreDadosRegistro60M(const Periodo& periodo) const;
    /// These three take the reduction's id, since its date alone does not tell one printer from another.
    Query AbreDadosRegistro60A(int reducao) const;
    Query AbreDadosRegistro60D(int reducao) const;
    Query AbreDadosRegistro60I(int reducao) const;
    Query AbreDadosRegistro60R(const Periodo& periodo, const QString& numSerie) const;
    Query AbreDadosRegistro61(const Periodo& periodo) const;
    Query AbreDadosRegistro61R(const Periodo& periodo) const;
    Query AbreDadosRegistro70(const Periodo& periodo) const;
    Query AbreDadosRegistro71(const Periodo& periodo) const;
    Query AbreDadosRegistro74(QDate dataDoInventario) const;

    /// By the bare access key. The row does not Exist when nothing is stored under it.
    Row Dados_NFeXML(const QString& chaveNFe) const;
    void Exclui_NFeXML(const QString& chaveNFe);

private:
    Query DoPeriodo(const QString& sql, const Periodo& periodo) const;

    Connection& db_;
    int empresa_;
};

} // namespace velvora::fiscal
