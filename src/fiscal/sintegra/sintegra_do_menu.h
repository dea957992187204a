// The Sintegra file of the fiscal menu: the rows of TDmAuxiliar's queries, handed to the Sintegra writer.
#pragma once

#include "fiscal/efd/movimento.h"
#include "fiscal/sintegra/dm_auxiliar.h"
#include "fiscal/sintegra/itens_do_registro_60.h"
#include "sped/sintegra/sintegra.h"

#include <optional>

namespace velvora {
struct Contexto;
}

namespace velvora::fiscal {

/// Records 10, 11, 50, 53, 54, 60, 61, 70 and 75 of the current company, unsigned. A failure throws and writes nothing.
void GeraSintegraDoMenu(Contexto& ctx, const QString& arquivo, const Periodo& periodo);

/// Adds one company's records of a period to a writer, type by type.
class RegistrosDoSintegra {
public:
    RegistrosDoSintegra(Connection& db, int empresa, const Periodo& periodo, sped::sintegra::TVEVaSintegra& sintegra);

    void GerarRegistro10(const QString& convenio, const QString& natureza, const QString& finalidade);
    void GerarRegistro11();
    void GerarRegistro50();
    void GerarRegistro51();
    void GerarRegistro53();
    /// This one, 60D and 74 also declare their products in records 75.
    void GerarRegistro54();
    /// Each reduction Z with its 60A and the item records asked for.
    void GerarRegistro60M(const ItensDoRegistro60& itens);
    void GerarRegistro61();
    void GerarRegistro61R();
    void GerarRegistro70();
    void GerarRegistro74(QDate dataDoInventario);

private:
    void GerarRegistro60A(int reducao, const sped::sintegra::TRegistro60M& mestre);
    void GerarRegistro60D(int reducao, const sped::sintegra::TRegistro60M& mestre);
    void GerarRegistro60I(int reducao, const sped::sintegra::TRegistro60M& mestre);
    void GerarRegistro60R(const QString& numSerie);
    void DeclaraProduto(const Row& linha, Currency aliquota);
    void DeclaraProduto(const QString& codigo, const QString& descricao, const QString& unidade, Currency aliquota);

    /// A note of records 50 and 54, as the EFD reckons it, with what those records say of it.
    struct Nota {
        const Documento* documento;
        QString modelo, serie, numero, cpfcnpj, inscricao, uf, emissor;
    };
    /// The regular purchases and the company's sales notes that are neither coupons, consumer notes nor transport
    /// documents, in the order of their day and number; read once.
    const std::vector<Nota>& Notas();

    Connection& db_;
    int empresa_id_;
    TDmAuxiliar consultas_;
    Row empresa_;
    Periodo periodo_;
    sped::sintegra::TVEVaSintegra& sintegra_;
    std::optional<Movimento> movimento_;
    Documentos compras_, pedidos_;
    std::optional<std::vector<Nota>> notas_;
};

} // namespace velvora::fiscal
