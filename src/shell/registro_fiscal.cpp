#include "shell/registro_fiscal.h"

#include "data/digest.h"

namespace velvora {
namespace {

Sql ConsultaDoRegistro(RegistroFiscal tipo, int id, int idFilho)
{
    const auto linha = [&](const char* tabela) {
        return Sql(QString("select * from %1 where id = :id").arg(tabela), {{"id", id}});
    };
    const auto filho = [&](const char* tabela, const char* colunaDoDono) {
        return Sql(QString("select * from %1 where id = :id and %2 = :dono").arg(tabela, colunaDoDono),
                   {{"id", idFilho}, {"dono", id}});
    };
    switch (tipo) {
    case RegistroFiscal::Pedido: return linha("pedido");
    case RegistroFiscal::ItemDoPedido: return filho("pedido_itens", "idpedido");
    case RegistroFiscal::Produto: return linha("produtos");
    case RegistroFiscal::DadosTecnicos: return Sql("select * from dados_tecnicos order by id");
    case RegistroFiscal::Reducao: return linha("registro60m");
    case RegistroFiscal::TotalizadorDaReducao: return filho("registro60a", "id_reg60m");
    case RegistroFiscal::DocumentoEcf: return linha("controledocecf");
    case RegistroFiscal::PagamentoDoPedido: return filho("pedido_formapag", "idpedido");
    case RegistroFiscal::Abastecimento: return linha("abastecimentos");
    case RegistroFiscal::MovimentoA2: return linha("paf_registro_a2");
    }
    Q_UNREACHABLE();
}

} // namespace

bool VerificaMD5Registro(Connection& db, RegistroFiscal tipo, int id, int idFilho)
{
    return DigestMatches(db.Select(ConsultaDoRegistro(tipo, id, idFilho)).First());
}

} // namespace velvora
