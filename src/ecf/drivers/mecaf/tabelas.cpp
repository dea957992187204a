// The rates, the payment forms and the non-fiscal voucher types, from the printer's registers.
#include "ecf/drivers/mecaf/mecaf.h"

#include "base/numeros.h"

namespace velvora::ecf {
namespace {

constexpr int aliquotas = 16;
// Forms and vouchers share one numbering: 0 to 15 are forms, in registers 50 to 65, and 16 to 31
// are vouchers, in registers 66 to 81.
constexpr int primeiraForma = 0, primeiroComprovante = 16, ultimoComprovante = 31;
/// Each entry's register is this plus its index.
constexpr int registroDasEntradas = 50;

QString Indice(int indice)
{
    // Always at least two digits, as the lists keep their indices as text: 3 must be "03" to be
    // found.
    return QString::number(indice).rightJustified(2, '0');
}

QByteArray Consulta(int registro)
{
    return "34M" + Indice(registro).toLatin1();
}

/// An unreadable status byte counts as 0 here.
int HexadecimalOuZero(const Resposta& campo)
{
    return campo.Bytes().toInt(nullptr, 16);
}

/// `posicao` when it is a number from `primeira` to `ultima`, else the first from `livreDesde` that `ocupado` leaves.
int Posicao(const QString& posicao, int primeira, int ultima, int livreDesde, auto&& ocupado)
{
    const qint64 pedida = LerInteiro(posicao).value_or(0);
    // A place asked for within the range is returned without asking `ocupado`, so it may be one
    // already in use.
    if (pedida >= primeira && pedida <= ultima)
        return int(pedida);
    int livre = livreDesde;
    // The search may run past the caller's last place, and that is how a full table shows: with
    // rates 1 to 15 taken it returns 16, which ProgramaAliquota refuses.
    while (livre < 100 && ocupado(livre))
        ++livre;
    return livre;
}

} // namespace

void TVEVaECFMecaf::ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao)
{
    // The list is loaded first so that the search for a free place sees what the printer holds
    // now.
    CarregaAliquotas();
    const int indice =
        Posicao(posicao, 1, aliquotas - 1, 1, [this](int i) { return AchaICMSIndice('T' + Indice(i)) != nullptr; });
    if (indice >= aliquotas)
        throw EVEVaECFErro("Não há espaço para programar novas Aliquotas");
    // The rate goes as four digits of hundredths: 18% ICMS at place 3 is "46031800000". Rounding
    // matters, as 2.3 * 100 falls just below 230 in a double and would be cut to 229.
    EnviaComando("46" + Indice(indice).toLatin1() +
                 QByteArray::number(qRound64(aliquota * 100)).rightJustified(4, '0') +
                 (tipo == Tributo::ISSQN ? "001" : "000"));
    // Added only after the command, so a refusal that throws leaves the list as the printer has
    // it.
    Aliquotas().Add({.Indice = 'T' + Indice(indice), .Aliquota = aliquota, .Tipo = tipo});
}

void TVEVaECFMecaf::ProgramaFormaPagamento(QString& descricao, bool, const QString& posicao)
{
    // The caller's own string is changed to the sixteen characters that are sent, cut or padded
    // with blanks.
    descricao = descricao.left(16).leftJustified(16, ' ');
    CarregaFormasPagamento();
    // Place 0 cannot be asked for by number, but the search for a free place starts there.
    const int indice = Posicao(posicao, 1, primeiroComprovante - 1, primeiraForma,
                               [this](int i) { return AchaFPGIndice(Indice(i)) != nullptr; });
    if (indice >= primeiroComprovante)
        throw EVEVaECFErro("Não há espaço para programar novas Formas de Pagamento");
    EnviaComando("29" + Indice(indice).toLatin1() + CodificarPaginaDeCodigoECF(descricao));
    FormasPagamento().push_back({.Indice = Indice(indice), .Descricao = descricao});
}

void TVEVaECFMecaf::ProgramaComprovanteNaoFiscal(QString& descricao, const QString&, const QString& posicao)
{
    descricao = descricao.left(16).leftJustified(16, ' ');
    CarregaComprovantesNaoFiscais();
    const int indice = Posicao(posicao, primeiroComprovante, ultimoComprovante, primeiroComprovante,
                               [this](int i) { return AchaCNFIndice(Indice(i)) != nullptr; });
    // 32 means that all the places from 16 to 31 are taken.
    if (indice > ultimoComprovante)
        throw EVEVaECFErro("Não há espaço para programar novos Comprovantes não Fiscais");
    EnviaComando("29" + Indice(indice).toLatin1() + CodificarPaginaDeCodigoECF(descricao));
    ComprovantesNaoFiscais().push_back({.Indice = Indice(indice), .Descricao = descricao});
}

void TVEVaECFMecaf::CarregaAliquotas()
{
    const Resposta iss = Registro("34M86");
    // Two bytes make sixteen flags, the first being the high one, with bit i for rate i: "80" and
    // "04" give 0x8004, so T02 and T15 are ISSQN. An empty reply gives 0, which makes every rate
    // ICMS.
    const int servicos = HexadecimalOuZero(iss.Trecho(8, 2)) << 8 | HexadecimalOuZero(iss.Trecho(10, 2));
    const Resposta programadas = EnviaComando("30");
    // Both replies have arrived before the old list is dropped, so a command that throws leaves it
    // in place.
    aliquotas_.reset();
    TVEVaECFAliquotas lista;
    for (int i = 0; i < aliquotas; ++i) {
        // The rates follow one another in four digits each: rate 0 is at 6, rate 15 at 66, and
        // "1800" is 18%.
        const double aliquota = double(programadas.Trecho(6 + 4 * i, 4).Inteiro()) / 100;
        // A zero rate is an unused place and is left out; the others keep their own index, so gaps
        // may remain.
        if (aliquota > 0)
            lista.Add({.Indice = 'T' + Indice(i),
                       .Aliquota = aliquota,
                       .Tipo = (servicos >> i) & 1 ? Tributo::ISSQN : Tributo::ICMS});
    }
    aliquotas_ = lista;
}

void TVEVaECFMecaf::LerTotaisAliquota()
{
    for (TVEVaECFAliquota& aliquota : Aliquotas())
        if (const std::optional<qint64> registro = LerInteiro(aliquota.Indice.mid(1, 2)))
            aliquota.Total = Registro(Consulta(int(*registro))).Trecho(6, 15).Valor();
}

TVEVaECFAliquota* TVEVaECFMecaf::AchaICMSAliquota(QString& aliquotaICMS)
{
    // Dropping one T here lets "T5" and "TT5" both end as "TT05" below.
    if (aliquotaICMS.startsWith("TT"))
        aliquotaICMS = aliquotaICMS.mid(1, 5);
    const QChar tipo = aliquotaICMS.isEmpty() ? QChar() : aliquotaICMS.front();
    // These three have no rate to find: the caller's text becomes "F00", "I00" or "N00", and null
    // is the normal answer.
    if (tipo == 'F' || tipo == 'I' || tipo == 'N') {
        aliquotaICMS = tipo + QString("00");
        return nullptr;
    }
    if (tipo == 'T')
        aliquotaICMS = "TT" + aliquotaICMS.mid(1, 2).rightJustified(2, '0');
    return TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);
}

void TVEVaECFMecaf::CarregarEntradas(auto& lista, int primeira, int ultima)
{
    lista.reset();
    // Entries gather here and reach the member only after the last read, so no partial list is
    // ever seen.
    typename std::remove_reference_t<decltype(lista)>::value_type entradas;
    for (int i = primeira; i <= ultima; ++i) {
        const Resposta entrada = Registro(Consulta(registroDasEntradas + i));
        const QString descricao = DecodificarPaginaDeCodigoECF(entrada.Trecho(6, 16).Bytes()).trimmed();
        // A blank name marks an unused place. The name fills positions 6 to 21 and the total 22 to
        // 36 of the same reply, so one query serves both.
        if (!descricao.isEmpty())
            entradas.push_back({.Indice = Indice(i), .Descricao = descricao, .Total = entrada.Trecho(22, 15).Valor()});
    }
    lista = entradas;
}

void TVEVaECFMecaf::CarregaFormasPagamento()
{
    CarregarEntradas(formasPagamento_, primeiraForma, primeiroComprovante - 1);
}

void TVEVaECFMecaf::CarregaComprovantesNaoFiscais()
{
    CarregarEntradas(comprovantesNaoFiscais_, primeiroComprovante, ultimoComprovante);
}

bool TVEVaECFMecaf::Arredonda()
{
    // Bit 6 decides: 0x40 gives "S". The answer is kept until MudaArredondamento or Ativar blanks
    // it.
    if (arredonda_ == ' ')
        arredonda_ = (HexadecimalOuZero(Registro("34M84").Trecho(6, 2)) >> 6) & 1 ? 'S' : 'N';
    return arredonda_ == 'S';
}

} // namespace velvora::ecf
