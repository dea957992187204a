#include "commercial/financeiro/cobranca/baixa_de_titulos.h"

#include "base/numeros.h"
#include "commercial/financeiro/contas.h"
#include "commercial/financeiro/valores.h"
#include "data/transaction.h"

#include <unordered_map>

namespace velvora {

namespace {

using ContasPorSequencia = std::unordered_map<qint64, std::vector<Row>>;

// By number and not by text, since the widths of our numbers and of the bank's differ.
ContasPorSequencia ContasComNossoNumero(Connection& db)
{
    ContasPorSequencia contas;
    for (const Row& conta : db.Select("select id, nosso_numero, numconta, valor_conta from contas "
                                      "where nosso_numero is not null")) {
        if (const auto sequencia = LerInteiro(conta["NOSSO_NUMERO"].Text()))
            contas[*sequencia].push_back(conta);
    }
    return contas;
}

// Each bank has a sequence of its own and an account does not say its bank, so a number may be on several accounts.
int ContaDoTitulo(std::vector<Row> candidatas, const boleto::TVEVaTitulo& titulo)
{
    if (candidatas.empty())
        throw Recusa("Não há conta com este nosso número.");
    if (candidatas.size() > 1) {
        std::erase_if(candidatas, [&](const Row& conta) {
            return conta["NUMCONTA"].Text().compare(titulo.NumeroDocumento.trimmed(), Qt::CaseInsensitive) != 0 ||
                   EmCentavos(conta["VALOR_CONTA"].Float()) != titulo.ValorDocumento;
        });
    }
    if (candidatas.size() != 1)
        throw Recusa("Há mais de uma conta com este nosso número.");
    return candidatas.front()["ID"].Int();
}

} // namespace

QStringList BaixaTitulos(Connection& db, Contas& contas, const std::deque<boleto::TVEVaTitulo>& titulos)
{
    QStringList pendencias;
    Transaction transacao(db);
    ContasPorSequencia porSequencia = ContasComNossoNumero(db);
    for (const boleto::TVEVaTitulo& titulo : titulos) {
        if (titulo.ValorRecebido <= 0)
            continue;
        try {
            const int conta = ContaDoTitulo(porSequencia[titulo.Sequencia()], titulo);
            contas.GravaQuitacaoConta(conta, titulo.DataDeQuitacao(), titulo.ValorRecebido);
        } catch (const Recusa& motivo) {
            pendencias << QString("Nosso número %1, R$ %2: %3")
                              .arg(QString::number(titulo.Sequencia()), FormatarMilhar(titulo.ValorRecebido),
                                   motivo.Mensagem());
        }
    }
    transacao.Commit();
    return pendencias;
}

} // namespace velvora
