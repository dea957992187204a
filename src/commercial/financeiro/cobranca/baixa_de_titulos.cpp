/*
 * Sorts each title of a bank return into settled, refused, unknown or paid but not settled, and
 * totals each group. BaixaTitulos indexes the accounts by their number once, then decides title by
 * title, asking ContaDoTitulo for the account when money came in. A Recusa about one title becomes
 * a line of pendencias and the rest go on. Any other exception leaves before the commit.
 */
#include "commercial/financeiro/cobranca/baixa_de_titulos.h"

#include "base/numeros.h"
#include "commercial/financeiro/contas.h"
#include "commercial/financeiro/valores.h"
#include "data/transaction.h"

#include <QRegularExpression>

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
        // "00012" and "12" meet under the key 12. An account whose text gives no number is left
        // out, so a title of that number counts as unknown unless another account has it.
        if (const auto sequencia = LerInteiro(conta["NOSSO_NUMERO"].Text()))
            contas[*sequencia].push_back(conta);
    }
    return contas;
}

// Each bank has a sequence of its own and an account does not say its bank, so a number may be on several accounts.
int ContaDoTitulo(std::vector<Row> candidatas, const boleto::TVEVaTitulo& titulo)
{
    // A lone candidate is taken on its number alone. Among several, the document number and the
    // amount in cents must both agree: of two accounts numbered 12, for R$ 100,00 and R$ 150,00, a
    // title of R$ 150,00 with the second one's document picks the second. The vector is a copy, so
    // erasing leaves the index whole for later titles.
    if (candidatas.size() > 1) {
        std::erase_if(candidatas, [&](const Row& conta) {
            return conta["NUMCONTA"].Text().compare(titulo.NumeroDocumento.trimmed(), Qt::CaseInsensitive) != 0 ||
                   EmCentavos(conta["VALOR_CONTA"].Float()) != titulo.ValorDocumento;
        });
    }
    // Reached with none left as well as with several. BaixaTitulos catches this refusal and lists
    // the title under naoBaixados.
    if (candidatas.size() != 1)
        throw Recusa("Há mais de uma conta com este nosso número.");
    return candidatas.front()["ID"].Int();
}

// The bank did not take the title in: it is neither registered nor payable until it is sent again.
bool EntradaRecusada(boleto::TVEVaTipoOcorrencia tipo)
{
    using namespace boleto;
    constexpr TVEVaTipoOcorrencia recusas[] = {toRetornoRegistroRecusado, toRetornoEntradaRejeitaCEPIrregular,
                                               toRetornoEntradaRejeitadaCarne, toRetornoComandoRecusado,
                                               toRetornoRemessaRejeitada};
    return std::ranges::count(recusas, tipo) > 0;
}

QString Pendencia(const boleto::TVEVaTitulo& titulo, Currency valor, const QString& motivo)
{
    // One arg call replaces all three marks at once, so a "%1" inside the bank's own text is not
    // taken for a mark.
    return QString("Nosso número %1, R$ %2: %3")
        .arg(QString::number(titulo.Sequencia()), FormatarMilhar(valor), motivo);
}

QString MotivoDaRecusa(const boleto::TVEVaTitulo& titulo)
{
    QString motivo = "recusado pelo banco (" + titulo.OcorrenciaOriginal.Descricao().trimmed();
    // Keeps only reasons with some visible character, so blank entries leave no stray "; " between
    // the others.
    const QStringList motivos = titulo.DescricaoMotivoRejeicaoComando.filter(QRegularExpression(R"(\S)"));
    if (!motivos.isEmpty())
        motivo += ": " + motivos.join("; ");
    return motivo + ").";
}

QString Linha(const char* rotulo, const BaixaDoRetorno::Grupo& grupo)
{
    return QString("%1: %2 %3, R$ %4")
        .arg(rotulo)
        .arg(grupo.titulos)
        .arg(grupo.titulos == 1 ? "título" : "títulos", FormatarMilhar(grupo.valor));
}

} // namespace

void BaixaDoRetorno::Grupo::Soma(Currency mais)
{
    ++titulos;
    valor += mais;
}

QString BaixaDoRetorno::Resumo() const
{
    // The groups need not add up to the titles read: one that was neither refused nor paid, and
    // whose account is known, counts only in the first line.
    return QStringList{QString("Títulos lidos do retorno: %1").arg(lidos), Linha("Baixados", baixados),
                       Linha("Recusados pelo banco", recusados), Linha("Desconhecidos", desconhecidos),
                       Linha("Pagos e não baixados", naoBaixados)}
        .join('\n');
}

BaixaDoRetorno BaixaTitulos(Connection& db, Contas& contas, const std::deque<boleto::TVEVaTitulo>& titulos)
{
    BaixaDoRetorno baixa;
    Transaction transacao(db);
    ContasPorSequencia porSequencia = ContasComNossoNumero(db);
    for (const boleto::TVEVaTitulo& titulo : titulos) {
        ++baixa.lidos;
        const Currency pago = titulo.ValorRecebido;
        const auto candidatas = porSequencia.find(titulo.Sequencia());
        // Refusal is tested first, so a refused title is never settled, whether or not its number
        // is known here.
        if (EntradaRecusada(titulo.OcorrenciaOriginal.Tipo)) {
            baixa.recusados.Soma(titulo.ValorDocumento);
            baixa.pendencias << Pendencia(titulo, titulo.ValorDocumento, MotivoDaRecusa(titulo));
        } else if (candidatas == porSequencia.end()) {
            // An unknown title shows what was paid, or its face amount when nothing was: 0
            // received on a title of R$ 80,00 is listed as R$ 80,00.
            const Currency valor = pago > 0 ? pago : titulo.ValorDocumento;
            baixa.desconhecidos.Soma(valor);
            baixa.pendencias << Pendencia(titulo, valor, "Não há conta com este nosso número.");
        } else if (pago > 0) {
            try {
                // Settles before adding to the total, so a refusal leaves baixados untouched and
                // the same amount goes to naoBaixados instead.
                contas.GravaQuitacaoConta(ContaDoTitulo(candidatas->second, titulo), titulo.DataDeQuitacao(), pago);
                baixa.baixados.Soma(pago);
            } catch (const Recusa& motivo) {
                baixa.naoBaixados.Soma(pago);
                baixa.pendencias << Pendencia(titulo, pago, motivo.Mensagem());
            }
        }
    }
    transacao.Commit();
    return baixa;
}

} // namespace velvora
