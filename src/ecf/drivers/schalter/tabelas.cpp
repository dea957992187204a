// The rates, the payment forms and the non-fiscal voucher types, one entry of the printer's tables at a time.
#include "ecf/drivers/schalter/schalter.h"

#include "base/numeros.h"
#include "ecf/drivers/schalter/protocolo.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

constexpr char tabelaDeAliquotas = char(0xE1), tabelaDeFormas = char(0xE2), tabelaDeComprovantes = char(0xE3);
// The sizes of the three tables; indices run from 00 to 15 for the rates and from 00 to 19 for the
// other two.
constexpr int aliquotas = 16, formas = 20, comprovantes = 20;
// Whole reply lengths, from ESC to check byte. They are announced through Enviar, so a wrong value
// would end the reading early or keep it waiting for bytes that do not come.
constexpr qsizetype bytesDaAliquota = 42, bytesDaForma = 48, bytesDoComprovante = 124;
/// From this version on, the fixed totalizers take the indices after the sixteen rates.
constexpr int versaoComDezesseisAliquotas = 3;
/// A voucher linked to no particular payment form.
constexpr qint64 semForma = 99;

QString Indice(int indice)
{
    // 3 becomes "03". Nothing is cut, so 100 would come out with three digits.
    return QString::number(indice).rightJustified(2, '0');
}

/// `posicao` as an index when it lies among the table's, or else the first that `ocupado` does not take.
int Posicao(const QString& posicao, int entradas, auto&& ocupado)
{
    const std::optional<qint64> pedida = LerInteiro(posicao);
    // A valid request is honoured even when the entry is already taken, which lets a caller
    // program it again. Text that is no number, or a number out of range, falls through to the
    // search.
    if (pedida && *pedida >= 0 && *pedida < entradas)
        return int(*pedida);
    int livre = 0;
    // The limit of 100 ends the search whatever `ocupado` says. The result may lie beyond the
    // table: with all twenty forms taken it is 20, and the callers must compare it with their
    // table's size before sending.
    while (livre < 100 && ocupado(Indice(livre)))
        ++livre;
    return livre;
}

/// Twenty characters, padded with blanks; the caller sees the change.
void AjustarDescricao(QString& descricao)
{
    descricao = descricao.left(20).leftJustified(20, ' ');
}

bool Programada(const Resposta& entrada)
{
    // Byte 4 is the first after ESC, "f" and the echo. In a rate's block the same byte holds the
    // kind of tax, so this test does not fit there.
    return entrada.Byte(4) == 'S';
}

} // namespace

QByteArray TVEVaECFSchalter::Entrada(char tabela, int indice, qsizetype bytes)
{
    // The table's byte stands where a command byte would, followed by the index in two digits.
    return Enviar(tabela + Indice(indice).toLatin1(), bytes);
}

int TVEVaECFSchalter::Versao()
{
    // The fraction is dropped. An unreadable version counts as 0 and so takes the paths for old
    // firmware.
    return int(LerDouble(NumVersao()).value_or(0));
}

void TVEVaECFSchalter::CarregaAliquotas()
{
    // The table is emptied first and filled only after the last entry has been read, so an
    // exchange that raises midway leaves no stale or partial list behind.
    aliquotas_.reset();
    TVEVaECFAliquotas lista;
    for (int indice = 0; indice < aliquotas; ++indice) {
        const Resposta entrada = Entrada(tabelaDeAliquotas, indice, bytesDaAliquota);
        const double aliquota = LerDouble(entrada.Trecho(5, 5).Texto().trimmed()).value_or(0);
        // A rate of zero, or one that can't be read, marks a free entry. Leaving it out of the
        // list is what lets ProgramaAliquota find the place free.
        if (aliquota <= 0)
            continue;
        lista.Add({.Indice = Indice(indice),
                   .Aliquota = aliquota,
                   .Tipo = entrada.Byte(4) == 'S' ? Tributo::ISSQN : Tributo::ICMS,
                   .Total = ValorSchalter(entrada.Trecho(11, 16).Bytes())});
    }
    aliquotas_ = lista;
}

TVEVaECFAliquota* TVEVaECFSchalter::AchaICMSAliquota(QString& aliquotaICMS)
{
    // Tax substitution, exempt and not taxed, in that order after the rates.
    constexpr QStringView fixos = u"FIN";
    const QChar tipo = aliquotaICMS.isEmpty() ? QChar() : aliquotaICMS.front();
    // The answer for these kinds is the index written into `aliquotaICMS`, not the returned
    // pointer, which is null. "I" is at place 1 of the three, so it becomes "17" from version 3 on
    // and "13" before.
    if (const qsizetype fixo = fixos.indexOf(tipo); !tipo.isNull() && fixo >= 0) {
        const int primeiro = Versao() >= versaoComDezesseisAliquotas ? 16 : 12;
        aliquotaICMS = QString::number(primeiro + fixo);
        return nullptr;
    }
    // The number after "T" is brought to two digits: "T5" becomes "T05". Other input goes to the
    // base class as it came.
    if (tipo == 'T')
        aliquotaICMS = 'T' + aliquotaICMS.mid(1, 2).rightJustified(2, '0');
    return TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);
}

void TVEVaECFSchalter::CarregaFormasPagamento()
{
    formasPagamento_.reset();
    TVEVaECFFormasPagamento lista;
    // Up to and including version 3 the table is not read; one fixed cash entry stands for it.
    if (Versao() <= versaoComDezesseisAliquotas) {
        lista.push_back({.Indice = "00", .Descricao = "Dinheiro", .PermiteVinculado = false});
    } else {
        for (int indice = 0; indice < formas; ++indice) {
            const Resposta entrada = Entrada(tabelaDeFormas, indice, bytesDaForma);
            const QString descricao = DecodificarPaginaDeCodigoECF(entrada.Trecho(6, 20).Bytes()).trimmed();
            // An entry counts when it is marked as programmed and also has a name; a blank name
            // alone leaves it out.
            if (!Programada(entrada) || descricao.isEmpty())
                continue;
            lista.push_back({.Indice = Indice(indice),
                             .Descricao = descricao,
                             .PermiteVinculado = entrada.Byte(5) == 'S',
                             .Total = ValorSchalter(entrada.Trecho(27, 20).Bytes())});
        }
    }
    formasPagamento_ = lista;
}

void TVEVaECFSchalter::CarregaComprovantesNaoFiscais()
{
    comprovantesNaoFiscais_.reset();
    TVEVaECFComprovantesNaoFiscais lista;
    for (int indice = 0; indice < comprovantes; ++indice) {
        const Resposta entrada = Entrada(tabelaDeComprovantes, indice, bytesDoComprovante);
        const QString descricao = DecodificarPaginaDeCodigoECF(entrada.Trecho(5, 20).Bytes()).trimmed();
        if (!Programada(entrada) || descricao.isEmpty())
            continue;
        // The mark in byte 30 and the form's index right after it follow the order in which
        // ProgramaComprovanteNaoFiscal sends them.
        lista.push_back({.Indice = Indice(indice),
                         .Descricao = descricao,
                         .PermiteVinculado = entrada.Byte(30) == 'S',
                         .FormaPagamento = entrada.Trecho(31, 2).Texto(),
                         .Total = ValorSchalter(entrada.Trecho(48, 18).Bytes()),
                         .Contador = int(LerInteiro(entrada.Trecho(34, 6).Texto()).value_or(0))});
    }
    comprovantesNaoFiscais_ = lista;
}

void TVEVaECFSchalter::ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao)
{
    // The search for a free entry looks at the loaded list, so the list is read from the printer
    // again first.
    CarregaAliquotas();
    const int indice = Posicao(posicao, aliquotas, [this](const QString& i) { return AchaICMSIndice(i) != nullptr; });
    if (indice >= aliquotas)
        throw EVEVaECFErro("Não há espaço para programar novas Aliquotas");
    const char letra = tipo == Tributo::ISSQN ? 'S' : 'T';
    // The rate travels in hundredths, in four digits: 7 becomes "0700". It is rounded because a
    // product can fall just short: 8.2 * 100 is slightly below 820 in a double, and cutting it
    // would send 819.
    EnviaComando('"' + Indice(indice).toLatin1() + letra +
                 QByteArray::number(qRound64(aliquota * 100)).rightJustified(4, '0'));
    Aliquotas().Add({.Indice = Indice(indice), .Aliquota = aliquota, .Tipo = tipo});
}

void TVEVaECFSchalter::ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao)
{
    AjustarDescricao(descricao);
    CarregaFormasPagamento();
    const int indice = Posicao(posicao, formas, [this](const QString& i) { return AchaFPGIndice(i) != nullptr; });
    if (indice >= formas)
        throw EVEVaECFErro("Não há espaço para programar novas Formas de Pagamento");
    EnviaComando('$' + Indice(indice).toLatin1() + CodificarPaginaDeCodigoECF(descricao));
    // The form must be in the list before the voucher is programmed, since
    // ProgramaComprovanteNaoFiscal looks it up by index and raises when it is not there.
    FormasPagamento().push_back({.Indice = Indice(indice), .Descricao = descricao});
    if (permiteVinculado)
        ProgramaComprovanteNaoFiscal(descricao, 'V' + Indice(indice), {});
    // Marked last, so a refused or failed voucher, which raises above, leaves this step undone.
    // The entry is looked up again instead of keeping a pointer from before.
    if (TVEVaECFFormaPagamento* forma = AchaFPGIndice(Indice(indice)))
        forma->PermiteVinculado = permiteVinculado;
}

void TVEVaECFSchalter::ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipoPedido,
                                                    const QString& posicao)
{
    QString tipo = tipoPedido.toUpper();
    AjustarDescricao(descricao);

    std::optional<qint64> forma;
    // An empty type means "DAC". A plain number such as "05" names a payment form, and so do the
    // two characters after a "V", as in "V05". Other letters pass on as marks without a form.
    if (tipo.isEmpty()) {
        tipo = "DAC";
    } else if (forma = LerInteiro(tipo); !forma && tipo.contains('V')) {
        forma = LerInteiro(tipo.mid(tipo.indexOf('V') + 1, 2));
        if (!forma)
            throw EVEVaECFErro("A impressora " + ModeloStr() + " necessita como \r\n" +
                               "parâmetro o Indice de uma Forma de Pagamento para permitir \r\no Vinculado.\r\n\r\n"
                               "Experimente passar para o parametro Tipo \r\no valor \"V01\" onde 01 é o indice da "
                               "Forma de Pagamento a \r\nser usada para o Vinculo.");
    }
    // A negative index means no link. The "-1" that then goes out has two characters, the width of
    // a real index.
    if (forma && *forma < 0)
        forma.reset();
    const QString indiceDaForma = forma ? Indice(int(*forma)) : QString("-1");
    const TVEVaECFFormaPagamento* formaVinculada = nullptr;
    if (forma) {
        // With a form given, only the "V" mark remains, whatever other letters came with it.
        tipo = "V";
        // 99 is not looked up, so `formaVinculada` stays null for it; the question to the operator
        // below has to leave out the same value before it uses the pointer.
        if (*forma != semForma && !(formaVinculada = AchaFPGIndice(indiceDaForma)))
            throw EVEVaECFErro("Forma de Pagamento: " + indiceDaForma + " não encontrada.");
    }
    QByteArray marcas;
    // The order is the printer's, and "V" must stay last because the new entry reads its own mark
    // with back(). "DAC" gives "SSSNN" and "V" gives "NNNNS".
    for (const char letra : {'D', 'A', 'C', 'P', 'V'})
        marcas += tipo.contains(QChar(letra)) ? 'S' : 'N';

    CarregaComprovantesNaoFiscais();
    const int indice = Posicao(posicao, comprovantes, [this](const QString& i) { return AchaCNFIndice(i) != nullptr; });
    if (indice >= comprovantes)
        throw EVEVaECFErro("Não há espaço para programar novos Comprovantes não Fiscais");
    // Form 00 and the value for no particular form are linked without asking.
    if (forma && *forma > 0 && *forma != semForma) {
        const QString pergunta =
            "Atenção. Você irá criar um vinculo entre:\r\nForma de Pagamento: " + formaVinculada->Descricao +
            " e o \r\nComprovante não Fiscal: " + descricao +
            "\r\n\r\nDessa maneira, toda vez que a Forma de Pagamento for utilizada, será OBRIGATÓRIA a emissao de "
            "um Comprovante Não Fiscal Vinculado. (Consulte o manual da " +
            ModeloStr() + ")\r\n\r\nContinua com a operação ?";
        // Where there is nobody to ask, the answer counts as no, and nothing has been sent yet.
        if (!prompts_ || !prompts_->PerguntaConfirmacao(pergunta))
            throw EVEVaECFErro("Programaçao de Comprovante não Fiscal cancelada");
    }
    // The fields follow one another without separators, so each must keep its width: index 2,
    // description 20, twenty blanks, five marks, form 2.
    EnviaComando('#' + Indice(indice).toLatin1() + CodificarPaginaDeCodigoECF(descricao) + QByteArray(20, ' ') +
                 marcas + indiceDaForma.toLatin1());
    ComprovantesNaoFiscais().push_back({.Indice = Indice(indice),
                                        .Descricao = descricao,
                                        .PermiteVinculado = marcas.back() == 'S',
                                        .FormaPagamento = indiceDaForma});
}

} // namespace velvora::ecf
