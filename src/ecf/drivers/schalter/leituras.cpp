// The printer's state and identity, read from its data blocks.
#include "ecf/drivers/schalter/schalter.h"

#include "ecf/kit/registradores.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

#include "base/numeros.h"

#include <QLocale>

namespace velvora::ecf {
namespace {

using enum Formato;
using namespace schalter;

const QByteArray pedidoDoDocumento("\xE0\x20\x20", 3), pedidoDaIdentidade("\xE4\x20\x20", 3);
constexpr char pedidoDoUsuario = char(0xE5);
/// Not a command: the key under which the user block is asked for.
const QByteArray consultaDoUsuario("\xE5", 1);

const QByteArray pedidoDaLeituraX("\x12\x20", 2), pedidoDoUltimoItem("\xE8\x20\x20", 3);

/// With the time-out, in seconds, that each needs at least.
struct BlocoConhecido {
    QByteArrayView comando;
    qsizetype bytes;
    int timeOut = 0;
};

// The entries hold views of the commands, so the constants declared above must be constructed
// before this table and live as long as it does.
const BlocoConhecido blocos[] = {
    {pedidoDeStatus, bytesDoStatus},
    {pedidoDoDocumento, 73},
    {pedidoDaIdentidade, 53},
    {pedidoDaLeituraX, 748, 5},
};
constexpr qsizetype bytesDoUsuario = 268;
constexpr int timeOutDoUsuario = 60;

// The query of each entry is what CamposDaConsulta receives, and it must match one that method can
// serve. The last two numbers are the position and the length inside the block.
constexpr Registrador<Dado, Onde> dados[] = {
    {Dado::NumSerie, {"\xE4\x20\x20", 0, Aparado, 2, 36, 10}},
    {Dado::NumLoja, {"\xE5", 0, Bruto, 2, 151, 4}},
    {Dado::CNPJ, {"\xE5", 0, Texto, 2, 161, 18}},
    {Dado::IE, {"\xE5", 0, Texto, 2, 180, 15}},
    {Dado::NumCRO, {"\x12\x20", 0, Bruto, 2, 16, 4}},
    {Dado::NumCOOInicial, {"\x12\x20", 0, Bruto, 2, 20, 6}},
};

struct TotalNoBloco {
    Totalizador totalizador;
    qsizetype posicao, tamanho;
};

/// In the X-reading block.
constexpr TotalNoBloco totaisDaLeituraX[] = {
    {Totalizador::TotalCancelamentos, 38, 21},
    {Totalizador::TotalDescontos, 59, 21},
    {Totalizador::TotalAcrescimos, 80, 21},
    {Totalizador::VendaBruta, 101, 21},
    {Totalizador::TotalSubstituicaoTributaria, 122, 18},
    {Totalizador::TotalIsencao, 140, 18},
    {Totalizador::TotalNaoTributado, 158, 18},
};

constexpr qsizetype posicaoDoSubtotal = 31, bytesDoSubtotal = 21, posicaoDoGrandeTotal = 55, bytesDoGrandeTotal = 18;
constexpr int tentativasDoCOO = 3;

/// The firmware that answers nothing else.
constexpr const char* versaoPresumida = "2.04";

} // namespace

Descritores TVEVaECFSchalter::Tabelas()
{
    return {dados, {}, {}};
}

// Supplies the reply length and the time-out from the table, so a command must be listed there
// before it can be asked for this way. The last line relies on ErroNaoImplementado not returning.
QByteArray TVEVaECFSchalter::Bloco(const QByteArray& comando)
{
    for (const auto& bloco : blocos)
        if (bloco.comando == comando)
            return Enviar(comando, bloco.bytes, bloco.timeOut);
    ErroNaoImplementado("Bloco(" + QString::fromLatin1(comando.toHex()) + ")");
}

QByteArray TVEVaECFSchalter::DadosUsuario()
{
    if (dadosUsuario_.isEmpty()) {
        // The block belongs to the current user, whose number comes from the status. It is sent as
        // two digits, so user 1 is asked for as "01". The reply is kept, which spares later calls
        // this slow request.
        const int usuario = Resposta(Bloco(pedidoDeStatus)).Byte(4);
        dadosUsuario_ = Enviar(pedidoDoUsuario + QByteArray::number(usuario).rightJustified(2, '0'), bytesDoUsuario,
                               timeOutDoUsuario);
    }
    return dadosUsuario_;
}

// Each block is returned as a single field. The user block and the X reading go through their
// caches; the user key is not in the table of blocks, so Bloco would reject it.
QByteArrayList TVEVaECFSchalter::CamposDaConsulta(const QByteArray& consulta)
{
    if (consulta == consultaDoUsuario)
        return {DadosUsuario()};
    if (consulta == pedidoDaLeituraX)
        return {DadosLeituraX()};
    return {Bloco(consulta)};
}

QString TVEVaECFSchalter::NumVersao()
{
    return Lembrado(Dado::NumVersao, [this] {
        // The presumed version survives only if the request itself fails; a reply with another
        // header leaves the text empty. As 2.04 is not above 2.04, AbreCupom prints no column
        // headings for it and VendeItem uses the older command.
        QString versao = versaoPresumida;
        Tentar([&] {
            const QByteArray bloco = Bloco(pedidoDaIdentidade);
            versao = bloco.startsWith(QByteArray(1, ESC) + 'f' + pedidoDaIdentidade[0])
                         ? Resposta(bloco).Trecho(31, 4).Texto()
                         : QString();
        });
        // Either sign is turned into the decimal sign of the default locale: "2.04" reads "2,04"
        // where that is a comma.
        const QChar separador = QLocale().decimalPoint().front();
        return versao.replace(',', separador).replace('.', separador);
    });
}

QByteArray TVEVaECFSchalter::DadosLeituraX()
{
    // If the request throws, the cache stays empty and the next call asks again.
    if (dadosLeituraX_.isEmpty())
        dadosLeituraX_ = Bloco(pedidoDaLeituraX);
    return dadosLeituraX_;
}

QString TVEVaECFSchalter::LerDado(Dado dado)
{
    switch (dado) {
    case Dado::NumVersao: return NumVersao();
    case Dado::NumCupom: return NumCupom();
    case Dado::NumECF:
        // Asked again until the printer tells it.
        if (numECF_.trimmed().isEmpty())
            numECF_ = Resposta(Bloco(pedidoDoDocumento)).Trecho(4, 4).Texto();
        return numECF_;
    case Dado::NumCRZ: {
        std::optional<qint64> CRZ;
        Tentar([&] { CRZ = LerInteiro(Resposta(DadosLeituraX()).Trecho(4, 4).Texto()); });
        // The block gives a number one ahead of the count wanted: 0123 is returned as "0122". A
        // failed reading or a text that is no number gives "0000".
        return CRZ ? QString::number(*CRZ - 1).rightJustified(4, '0') : "0000";
    }
    default: return TVEVaECFClass::LerDado(dado);
    }
}

QString TVEVaECFSchalter::NumCupom()
{
    const Resposta documento = Repetir<Erro>(tentativasDoCOO, [this] { return Resposta(Bloco(pedidoDoDocumento)); });
    qint64 COO = ParaInteiro(documento.Trecho(9, 6).Texto());
    // With this mark and no sale in progress, the number in the block is one too high, so 000124
    // is returned as "000123". Estado is consulted only when the mark is '2', which saves a
    // request otherwise.
    if (documento.Byte(8) == '2' && Estado() != estVenda)
        --COO;
    return QString::number(COO).rightJustified(6, '0');
}

// The subtotal is asked from the printer at each call, while the amount paid is the driver's own
// sum. The totals in the table come from the cached X reading, and the rest is left to the base
// class.
Currency TVEVaECFSchalter::LerTotal(Totalizador totalizador)
{
    if (totalizador == Totalizador::Subtotal)
        return ValorSchalter(Resposta(Bloco(pedidoDoDocumento)).Trecho(posicaoDoSubtotal, bytesDoSubtotal).Bytes());
    if (totalizador == Totalizador::TotalPago)
        return totalPago_;
    for (const TotalNoBloco& total : totaisDaLeituraX)
        if (total.totalizador == totalizador)
            return ValorSchalter(Resposta(DadosLeituraX()).Trecho(total.posicao, total.tamanho).Bytes());
    return TVEVaECFClass::LerTotal(totalizador);
}

TotalGeral TVEVaECFSchalter::GrandeTotal()
{
    const Resposta campo = Resposta(Bloco(pedidoDoDocumento)).Trecho(posicaoDoGrandeTotal, bytesDoGrandeTotal);
    return TotalGeral::DeTexto(TextoDoValorSchalter(campo.Bytes())).value_or(TotalGeral());
}

QDateTime TVEVaECFSchalter::DataHora()
{
    const Resposta documento = Bloco(pedidoDoDocumento);
    // The date is rebuilt from its three pairs of digits, skipping the byte between them, so the
    // printer's own separator does not matter. The time has no separators and is read as three
    // adjoining pairs.
    const QByteArray data =
        documento.Trecho(23, 2).Bytes() + '/' + documento.Trecho(26, 2).Bytes() + '/' + documento.Trecho(29, 2).Bytes();
    const QDate dia = Resposta(data).Data(u"dd/mm/yy");
    const QTime hora(int(ParaInteiro(documento.Trecho(17, 2).Texto())),
                     int(ParaInteiro(documento.Trecho(19, 2).Texto())),
                     int(ParaInteiro(documento.Trecho(21, 2).Texto())));
    return QDateTime(dia, hora);
}

QDateTime TVEVaECFSchalter::DataMovimento()
{
    QDate dia;
    Tentar([&] { dia = Resposta(DadosLeituraX()).Trecho(8, 8).Data(u"dd/mm/yy"); });
    // If the X reading fails or holds no valid date, the day of the printer's clock is used
    // instead.
    return QDateTime(dia.isValid() ? dia : DataHora().date(), QTime(0, 0));
}

int TVEVaECFSchalter::NumUltItem()
{
    // Outside a sale the answer is 0 and the item is not requested.
    if (Estado() != estVenda)
        return 0;
    return int(ParaInteiro(Resposta(EnviaComando(pedidoDoUltimoItem)).Trecho(6, 3).Texto()));
}

bool TVEVaECFSchalter::GavetaAberta()
{
    return Resposta(Bloco(pedidoDeStatus)).Bit(7, 3);
}

bool TVEVaECFSchalter::PoucoPapel()
{
    return Resposta(Bloco(pedidoDeStatus)).Bit(7, 1);
}

TVEVaECFEstado TVEVaECFSchalter::Estado()
{
    // The order matters: an inactive driver must not touch the port, and the driver's own payment
    // flag comes before what the printer says.
    if (!ativo_)
        return estado_ = estNaoInicializada;
    if (emPagamento_)
        return estado_ = estPagamento;
    switch (Resposta(Bloco(pedidoDeStatus)).Byte(6)) {
    case 'A':
    case 'Z': estado_ = estVenda; break;
    case 'c': estado_ = estDesconhecido; break;
    case 'q': estado_ = estRequerZ; break;
    case 's': estado_ = estBloqueada; break;
    case 'z': estado_ = estRelatorio; break;
    case '{':
    case '|': estado_ = estPagamento; break;
    default: estado_ = estLivre; break;
    }
    // The status letter alone does not tell a sale from a non-fiscal document, so the document
    // block is asked too, but only in that case. CancelaCupom depends on this to choose its
    // command.
    if (estado_ == estVenda && Resposta(Bloco(pedidoDoDocumento)).Byte(8) == '0')
        estado_ = estNaoFiscal;
    return estado_;
}

} // namespace velvora::ecf
