// The printer's state, date, flags, counters, identity and totals, read from its status reply "28", its information
// groups ("27" and a group) and its table groups ("29" and a group).
#include "ecf/drivers/sweda/sweda.h"

#include "ecf/kit/registradores.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

using enum Formato;

// Subtotal, TotalPago and TotalCancelamentos have no row because LerTotal works them out itself,
// from the status reply or by adding two fields.
constexpr Registrador<Totalizador, Onde> totais[] = {
    {Totalizador::VendaBruta, {"271", 0, Valor, 2, 45, 12}},
    {Totalizador::TotalDescontos, {"271", 0, Valor, 2, 93, 12}},
    {Totalizador::TotalAcrescimos, {"27F", 0, Valor, 2, 12, 12}},
    {Totalizador::TotalAcrescimosISSQN, {"27F", 0, Valor, 2, 44, 12}},
    {Totalizador::TotalCancelamentosISSQN, {"272", 0, Valor, 2, 28, 12}},
    {Totalizador::TotalDescontosISSQN, {"272", 0, Valor, 2, 44, 12}},
    {Totalizador::TotalTroco, {"277", 0, Valor, 2, 56, 12}},
    {Totalizador::TotalIsencao, {"273", 0, Valor, 2, 22, 12}},
    {Totalizador::TotalNaoTributado, {"273", 0, Valor, 2, 34, 12}},
    {Totalizador::TotalSubstituicaoTributaria, {"273", 0, Valor, 2, 46, 12}},
    {Totalizador::TotalIsencaoISSQN, {"27J", 0, Valor, 2, 80, 12}},
    {Totalizador::TotalNaoTributadoISSQN, {"27J", 0, Valor, 2, 44, 12}},
    {Totalizador::TotalSubstituicaoTributariaISSQN, {"27J", 0, Valor, 2, 8, 12}},
};

/// The reductions that a fiscal memory holds.
constexpr int reducoesDaMemoria = 3693;
// Contador pauses after each blank reading, the last one included, before it gives up.
constexpr int tentativasDoContador = 3;
// The order matters: LerDado goes through all five and the last filled record wins. It also
// derives the user number from the letter, counting from H.
constexpr const char* usuarios[] = {"29H", "29I", "29J", "29K", "29L"};

// Pads but never cuts: a value longer than the width comes back whole.
QString Zeros(qint64 valor, int digitos)
{
    return QString::number(valor).rightJustified(digitos, '0');
}

} // namespace

Descritores TVEVaECFSweda::Tabelas()
{
    return {{}, totais, {}};
}

// The whole answer is handed over as a single field, so positions in the totals table count from
// the start of the reply. A rejected answer still gives one element, an empty one.
QByteArrayList TVEVaECFSweda::CamposDaConsulta(const QByteArray& consulta)
{
    return {Consulta(consulta)};
}

// Accepts a reply only if it has the prefix of its command family and repeats the group character
// in position 7: "27F" needs ".+C" at the start and F in position 7. Anything else becomes an
// empty array, which callers read as no data. The command must have at least three characters,
// since the third is compared.
QByteArray TVEVaECFSweda::Consulta(const QByteArray& comando)
{
    const QByteArray resposta = EnviaComando(comando);
    const bool forma = resposta.startsWith(comando.startsWith("29") ? ".+T" : ".+C");
    return forma && Resposta(resposta).Byte(7) == quint8(comando.at(2)) ? resposta : QByteArray();
}

QByteArray TVEVaECFSweda::Situacao::Em(qsizetype posicao, qsizetype tamanho) const
{
    return Resposta(resposta).Trecho(posicao, tamanho).Bytes();
}

Currency TVEVaECFSweda::Situacao::Valor(qsizetype posicao) const
{
    return Resposta(Em(posicao, 12)).Valor(2);
}

// The fields are located from the '!' mark, not from the start of the reply. Since p counts from
// 1, a mark at index 40 gives 41, and a reply without one gives 0; callers must test for 0 before
// using offsets such as p - 24.
TVEVaECFSweda::Situacao TVEVaECFSweda::LerSituacao()
{
    Situacao situacao{EnviaComando("28")};
    situacao.p = situacao.resposta.indexOf('!') + 1;
    return situacao;
}

// Derives the state from one status reply, testing in order of precedence: a pending or blocking Z
// reduction comes before a required X reading, and both are considered only when the status letter
// is C or E. Otherwise the document name and the amounts decide. An inactive driver answers
// without sending a command.
TVEVaECFEstado TVEVaECFSweda::Estado()
{
    if (!ativo_)
        return estado_ = estNaoInicializada;
    // Set before asking, so that an exception or an unreadable reply doesn't leave the previous
    // state standing.
    estado_ = estDesconhecido;
    const Situacao s = LerSituacao();
    if (s.p == 0)
        return estado_;
    const QByteArray leituraX = s.Em(s.p + 76, 1), reducaoZ = s.Em(s.p + 77, 1);
    const Currency subtotal = s.Valor(s.p - 24), aPagar = s.Valor(s.p + 52), naoFiscal = s.Valor(s.p + 64);
    // The status letter sits in position 7 up to the generation before swdB and in position 10
    // from it on; the document name takes the 8 characters after it. LerTotal uses the same rule.
    const qsizetype k = VersaoSweda() < swdB ? 7 : 10;
    const QByteArray status = s.Em(k, 1).toUpper(), documento = s.Em(k + 1, 8).trimmed().toUpper();
    if (status == "C" || status == "E") {
        if (reducaoZ == "S")
            return estado_ = estBloqueada;
        if (reducaoZ == "F")
            return estado_ = estRequerZ;
        return estado_ = leituraX == "F" ? estRequerX : estLivre;
    }
    // A payment shows as a subtotal that differs from the amount due: 50.00 with 30.00 still due
    // is estPagamento, while 50.00 with 50.00 due goes on to the sale test. A document that
    // matches no case leaves the state unknown.
    if (documento == "N.FISCAL")
        estado_ = naoFiscal > 0 ? estNaoFiscal : estRelatorio;
    else if (documento == "LEIT. X")
        estado_ = estRelatorio;
    else if (totalPago_ >= 0 || (subtotal != 0 && subtotal != aPagar))
        estado_ = estPagamento;
    else if (documento == "VENDAS")
        estado_ = estVenda;
    return estado_;
}

QDateTime TVEVaECFSweda::DataHora()
{
    const Situacao s = LerSituacao();
    return s.p == 0 ? QDateTime() : Resposta(s.Em(s.p + 1, 10)).DataHora(u"ddmmyyhhnn");
}

// The flag comes right after the ten digits that DataHora reads, which fill p + 1 to p + 10.
bool TVEVaECFSweda::HorarioVerao()
{
    const Situacao s = LerSituacao();
    return s.p > 0 && s.Em(s.p + 11, 1) == "S";
}

// Needs no '!' mark, only the ".+0" start; a reply of another shape counts as item 0.
int TVEVaECFSweda::NumUltItem()
{
    const QByteArray resposta = EnviaComando("28");
    return resposta.startsWith(".+0") ? int(Resposta(resposta).Trecho(7, 3).Inteiro()) : 0;
}

bool TVEVaECFSweda::GavetaAberta()
{
    return EnviaComando(modeloSweda_ == 'B' ? "22" : "43").startsWith(".+G000");
}

// A '5' in position 6 is the same paper mark that DecodificarRespostaSweda looks for in refusals.
bool TVEVaECFSweda::PoucoPapel()
{
    oldSeq_.clear(); // so that a paper end reads as the warning, not as a command left undone
    return Resposta(EnviaComando("23")).Byte(6) == '5';
}

bool TVEVaECFSweda::ChequePronto()
{
    return Resposta(EnviaComando("23")).Byte(5) == '0';
}

// When the group is rejected or its date is invalid, the clock's current date at midnight stands
// in, so callers can't tell this fallback from a date the printer gave.
QDateTime TVEVaECFSweda::DataMovimento()
{
    const QByteArray resposta = Consulta("271");
    const QDateTime dia = Resposta(resposta).Trecho(8, 6).DataHora(u"ddmmyy");
    return resposta.isEmpty() || !dia.isValid() ? QDateTime(relogio_.Agora().date(), {}) : dia;
}

QDateTime TVEVaECFSweda::DataHoraSB()
{
    const QByteArray resposta = EnviaComando("29H");
    if (!resposta.contains('H'))
        return {};
    // The date and time sit four characters further on when mfd_ is set.
    return Resposta(resposta).Trecho(mfd_ ? 71 : 67, 10).DataHora(u"ddmmyyhhnn");
}

TotalGeral TVEVaECFSweda::GrandeTotal()
{
    return Resposta(Consulta("271")).Trecho(20, 17).GrandeTotal();
}

// Asks again while the field is blank and returns an empty string after the last try, so an unread
// counter stays distinct from a zero one. A field of 0042 with six digits gives 000042.
QString TVEVaECFSweda::Contador(const QByteArray& consulta, int posicao, int tamanho, int digitos)
{
    for (int tentativa = 1; tentativa <= tentativasDoContador; ++tentativa) {
        const Resposta campo = Resposta(Consulta(consulta)).Trecho(posicao, tamanho);
        if (!campo.Texto().trimmed().isEmpty())
            return Zeros(campo.Inteiro(), digitos);
        Pausar(100);
    }
    return {};
}

// Most values are cut from a fresh query each time. With mfd_ the document counters come from
// "27H"; without it, those that exist come as 4 characters from "271" and are padded to 6.
QString TVEVaECFSweda::LerDado(Dado dado)
{
    const auto trecho = [this](const char* consulta, int posicao, int tamanho) {
        return Resposta(Consulta(consulta)).Trecho(posicao, tamanho).Texto();
    };
    switch (dado) {
    case Dado::NumVersao: return NumVersao();
    case Dado::SubModeloECF: return subModeloECF_;
    case Dado::NumCupom: return mfd_ ? Contador("27H", 73, 6, 6) : Contador("271", 14, 4, 6);
    case Dado::NumCCF: return mfd_ ? Contador("27H", 61, 6, 6) : Contador("271", 121, 4, 6);
    case Dado::NumGNF: return mfd_ ? Contador("27H", 49, 6, 6) : Contador("271", 117, 4, 6);
    case Dado::NumGRG: return mfd_ ? Contador("27H", 55, 6, 6) : QString();
    case Dado::NumCDC: return mfd_ ? Contador("27H", 79, 4, 4) : QString();
    case Dado::NumCRO:
        // Kept after the first reading that isn't blank; a blank one leaves the member empty, so
        // the next call asks again. NumECF follows the same rule.
        if (numCRO_.isEmpty()) {
            const QString lido = VersaoSweda() >= swdB ? trecho("27G", 16, 4) : trecho("279", 116, 4);
            numCRO_ = lido.trimmed().isEmpty() ? QString() : Zeros(lido.toInt(), 4);
        }
        return numCRO_;
    case Dado::NumECF:
        if (numECF_.isEmpty()) {
            const QString lido = trecho("27F", 4, 3);
            numECF_ = lido.trimmed().isEmpty() ? QString() : Zeros(lido.toInt(), 4);
        }
        return numECF_;
    case Dado::NumCRZ: return trecho("271", 41, 4);
    // The reduction counter is taken from the memory's capacity: a counter of 0693 leaves 3000.
    case Dado::NumReducoesZRestantes: return Zeros(reducoesDaMemoria - trecho("271", 41, 4).toInt(), 4);
    case Dado::NumCOOInicial:
        switch (VersaoSweda()) {
        case swdA: return trecho("271", 14, 4);
        case swdB:
        case swdC:
        case swdD: return trecho("27G", 8, 4);
        default: return trecho("27H", 49, 6);
        }
    case Dado::NumSerie:
        return Lembrado(dado, [&] {
            switch (VersaoSweda()) {
            case swdST: return trecho("27H", 8, 21).trimmed();
            case swdA: return trecho("272", 8, 11).trimmed();
            default: return trecho("273", 13, 9).trimmed();
            }
        });
    case Dado::CNPJ:
    case Dado::IE:
    case Dado::IM:
    case Dado::UsuarioAtual: {
        QString valor;
        // There is no early exit: records with a blank first field are skipped and each filled one
        // overwrites the value, so the result belongs to the last filled user. If none is filled,
        // the value stays empty.
        for (const char* consulta : usuarios) {
            const QByteArray resposta = EnviaComando(consulta);
            const Resposta registro(resposta);
            if (registro.Trecho(8, 22).Texto().trimmed().isEmpty())
                continue;
            switch (dado) {
            case Dado::CNPJ: valor = DecodificarPaginaDeCodigoECF(registro.Trecho(8, 22).Bytes()).trimmed(); break;
            case Dado::IE: valor = DecodificarPaginaDeCodigoECF(registro.Trecho(30, 21).Bytes()).trimmed(); break;
            case Dado::IM: valor = DecodificarPaginaDeCodigoECF(registro.Trecho(51, 16).Bytes()).trimmed(); break;
            // Position 7 carries the group letter, so a reply to "29J" gives 0003.
            default: valor = Zeros(registro.Byte(7) - 'H' + 1, 4);
            }
        }
        return valor;
    }
    case Dado::Cliche: {
        QString cliche;
        const auto linha = [&](const QByteArray& resposta, int posicao) {
            return DecodificarPaginaDeCodigoECF(Resposta(resposta).Trecho(posicao, 40).Bytes());
        };
        // Five lines of 40 characters, two from each of the first two groups and one from the
        // third. A group that isn't answered is left out without blank lines in its place. In
        // "293" the line ends at position 48, just before the rate records that
        // RegistrosDasAliquotas reads.
        if (const QByteArray r = EnviaComando("291"); r.startsWith(".+T"))
            cliche += linha(r, 12) + "\r\n" + linha(r, 53) + "\r\n";
        if (const QByteArray r = EnviaComando("292"); r.startsWith(".+T"))
            cliche += linha(r, 9) + "\r\n" + linha(r, 50) + "\r\n";
        if (const QByteArray r = EnviaComando("293"); r.startsWith(".+T"))
            cliche += linha(r, 9);
        return cliche;
    }
    default: return TVEVaECFClass::LerDado(dado);
    }
}

Currency TVEVaECFSweda::LerTotal(Totalizador totalizador)
{
    switch (totalizador) {
    case Totalizador::Subtotal: {
        const Situacao s = LerSituacao();
        return s.p == 0 ? Currency() : s.Valor(s.p - 24);
    }
    case Totalizador::TotalPago: {
        // A total of zero or more held by the driver is used without asking the printer; a
        // negative one means the status reply must supply it.
        if (totalPago_ >= 0)
            return totalPago_;
        const Situacao s = LerSituacao();
        const qsizetype k = VersaoSweda() < swdB ? 7 : 10;
        if (s.p == 0 || s.Em(k, 1).toUpper() != "P")
            return {};
        // What was paid is the subtotal less the amount still due: 50.00 with 30.00 due gives
        // 20.00. A larger amount due gives zero, not a negative payment.
        return std::max(s.Valor(s.p - 24) - s.Valor(s.p + 52), Currency());
    }
    case Totalizador::TotalCancelamentos: {
        // Two separate cancellation fields of the same reply are added, so one query serves both.
        const Resposta resposta(Consulta("271"));
        return resposta.Trecho(61, 12).Valor() + resposta.Trecho(77, 12).Valor();
    }
    case Totalizador::TotalIsencao:
    case Totalizador::TotalNaoTributado:
    // These three come from the totals table, with a negative reading raised to zero.
    case Totalizador::TotalSubstituicaoTributaria: return std::max(TVEVaECFClass::LerTotal(totalizador), Currency());
    default: return TVEVaECFClass::LerTotal(totalizador);
    }
}

} // namespace velvora::ecf
