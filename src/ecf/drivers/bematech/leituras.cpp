// The printer's state, counters, totals and identity. Almost all of them are registers, read with "#" and the
// register's number; the rest have commands of their own.
#include "base/texto.h"
#include "ecf/drivers/bematech/bematech.h"
#include "ecf/drivers/bematech/erros.h"
#include "ecf/kit/espera_temporaria.h"
#include "ecf/kit/status.h"
#include "ecf/kit/tentativas.h"

#include <QScopedValueRollback>

namespace velvora::ecf {
namespace {

using enum Formato;

enum class Codificacao { Bcd, Bruta };

struct Registro {
    int numero;
    qsizetype bytes;
    Codificacao codificacao;
};

/// Sorted by number. A register that is not here has two bytes of packed digits.
constexpr Registro registros[] = {
    {0, 15, Codificacao::Bruta},   {2, 33, Codificacao::Bruta},    {3, 9, Codificacao::Bcd},
    {4, 7, Codificacao::Bcd},      {5, 7, Codificacao::Bcd},       {6, 3, Codificacao::Bcd},
    {7, 3, Codificacao::Bcd},      {13, 186, Codificacao::Bruta},  {16, 2, Codificacao::Bruta},
    {17, 1, Codificacao::Bruta},   {20, 1, Codificacao::Bruta},    {21, 1, Codificacao::Bruta},
    {22, 7, Codificacao::Bcd},     {23, 6, Codificacao::Bcd},      {24, 18, Codificacao::Bcd},
    {25, 171, Codificacao::Bcd},   {26, 6, Codificacao::Bcd},      {27, 3, Codificacao::Bcd},
    {28, 1, Codificacao::Bruta},   {29, 2, Codificacao::Bruta},    {30, 7, Codificacao::Bcd},
    {31, 3, Codificacao::Bcd},     {32, 1925, Codificacao::Bruta}, {33, 1550, Codificacao::Bruta},
    {34, 600, Codificacao::Bruta}, {40, 20, Codificacao::Bruta},   {41, 3, Codificacao::Bcd},
    {42, 20, Codificacao::Bruta},  {43, 20, Codificacao::Bruta},   {44, 20, Codificacao::Bruta},
    {47, 60, Codificacao::Bcd},    {48, 570, Codificacao::Bruta},  {49, 620, Codificacao::Bruta},
    {50, 780, Codificacao::Bruta}, {51, 570, Codificacao::Bruta},  {54, 3, Codificacao::Bcd},
    {55, 3, Codificacao::Bcd},     {56, 3, Codificacao::Bcd},      {58, 20, Codificacao::Bruta},
    {60, 42, Codificacao::Bruta},  {61, 6, Codificacao::Bruta},    {62, 10, Codificacao::Bruta},
    {63, 10, Codificacao::Bruta},  {64, 6, Codificacao::Bcd},      {65, 1, Codificacao::Bruta},
    {66, 7, Codificacao::Bcd},     {67, 3, Codificacao::Bcd},      {68, 9, Codificacao::Bcd},
    {70, 2, Codificacao::Bruta},   {72, 6, Codificacao::Bcd},      {73, 18, Codificacao::Bcd},
    {74, 1, Codificacao::Bruta},   {75, 1, Codificacao::Bruta},    {76, 1, Codificacao::Bruta},
    {77, 7, Codificacao::Bcd},     {78, 7, Codificacao::Bcd},      {79, 7, Codificacao::Bcd},
    {80, 7, Codificacao::Bcd},     {81, 7, Codificacao::Bcd},      {82, 7, Codificacao::Bcd},
    {253, 3, Codificacao::Bcd},    {254, 1, Codificacao::Bruta},
};

constexpr Registro RegistroDe(int numero)
{
    for (const Registro& registro : registros)
        if (registro.numero == numero)
            return registro;
    return {numero, 2, Codificacao::Bcd};
}

constexpr char lerRegistro = '#';
constexpr char lerCOO = 0x1E;
constexpr char lerGaveta = 0x17;

// The rows name a register as "#" and its number.
constexpr Registrador<Dado, Onde> dados[] = {
    {Dado::NumECF, {"#14", 0, Texto}},       {Dado::NumLoja, {"#15", 0, Texto}},
    {Dado::NumCRO, {"#10", 0, Texto}},       {Dado::NumCRZ, {"#9", 0, Texto}},
    {Dado::NumNCN, {"#57", 0, Texto}},       {Dado::NumCFC, {"#8", 0, Texto}},
    {Dado::NumGNF, {"#7", 0, Texto}},        {Dado::NumGNFC, {"#53", 0, Texto}},
    {Dado::NumCFD, {"#56", 0, Texto}},       {Dado::Cliche, {"#13", 0, Texto}},
    {Dado::UsuarioAtual, {"#11", 0, Texto}}, {Dado::NumSerieMFD, {"#58", 0, Aparado}},
};

/// Seven bytes of packed digits at that byte of the partial totalizers.
constexpr Onde Parcial(int byte)
{
    return {.consulta = consultaParciaisBematech, .formato = Valor, .posicao = (byte - 1) * 2 + 1, .tamanho = 14};
}

constexpr Registrador<Totalizador, Onde> totais[] = {
    {Totalizador::TotalAcrescimos, {"#30", 0, Valor}},
    {Totalizador::TotalCancelamentos, {"#4", 0, Valor}},
    {Totalizador::TotalDescontos, {"#5", 0, Valor}},
    {Totalizador::TotalIsencao, Parcial(113)},
    {Totalizador::TotalNaoTributado, Parcial(120)},
    {Totalizador::TotalSubstituicaoTributaria, Parcial(127)},
    {Totalizador::TotalIsencaoISSQN, Parcial(134)},
    {Totalizador::TotalNaoTributadoISSQN, Parcial(141)},
    {Totalizador::TotalSubstituicaoTributariaISSQN, Parcial(148)},
    {Totalizador::TotalDescontosISSQN, Parcial(176)},
    {Totalizador::TotalAcrescimosISSQN, Parcial(183)},
    {Totalizador::TotalCancelamentosISSQN, Parcial(190)},
    {Totalizador::TotalDescontosOPNF, Parcial(407)},
    {Totalizador::TotalAcrescimosOPNF, Parcial(414)},
    {Totalizador::TotalCancelamentosOPNF, Parcial(421)},
};

constexpr int bytesDosParciaisMFD = 436, bytesDosParciaisAntigos = 219;
constexpr char parciaisAntigos = 0x1B;
constexpr int bytesDaUltimaZ = 621, bytesDosTotaisDoDia = 308;
constexpr int tempoDosTotais = 5, tempoDosParciaisAntigos = 15, tempoDoTroco = 8;
constexpr char lerSubtotal = 0x1D;
constexpr int registroDoTroco = 32;
constexpr int byteDoTroco = 1344, bytesDoTroco = 10;

/// The register of a row's query.
int NumeroDaConsulta(const QByteArray& consulta)
{
    return consulta.mid(1).toInt();
}

} // namespace

Descritores TVEVaECFBematech::Tabelas()
{
    return {dados, totais, {}};
}

QByteArray TVEVaECFBematech::RetornaInfoECF(const QString& registrador)
{
    const Registro registro = RegistroDe(registrador.trimmed().toInt() & 0xFF);
    const QByteArray dados = Enviar(QByteArray(1, lerRegistro) + char(registro.numero), registro.bytes);
    return registro.codificacao == Codificacao::Bcd ? BcdBematech(dados).trimmed() : dados;
}

QByteArrayList TVEVaECFBematech::CamposDaConsulta(const QByteArray& consulta)
{
    if (consulta.startsWith(lerRegistro))
        return {RetornaInfoECF(QString::number(NumeroDaConsulta(consulta)))};
    if (consulta == consultaParciaisBematech)
        return {Parciais()};
    if (consulta == consultaUltimaZBematech) {
        ComandoLOG = "GetDadosUltimaReducaoZ_MFD";
        return {BcdBematech(Enviar(consultaUltimaZBematech, bytesDaUltimaZ, tempoDosTotais))};
    }
    if (consulta == consultaTotaisDoDiaBematech) {
        ComandoLOG = "GetDadosUltimaReducaoZ";
        return {BcdBematech(Enviar(consultaTotaisDoDiaBematech, bytesDosTotaisDoDia, tempoDosTotais))};
    }
    return TVEVaECFClass::CamposDaConsulta(consulta);
}

const QByteArray& TVEVaECFBematech::Parciais()
{
    if (!parciais_) {
        const QByteArray dados =
            mfd_ || geracao_ == GeracaoBematech::MFD
                ? Enviar(consultaParciaisBematech, bytesDosParciaisMFD, tempoDosTotais)
                : Enviar(QByteArray(1, parciaisAntigos), bytesDosParciaisAntigos, tempoDosParciaisAntigos);
        parciais_ = BcdBematech(dados);
    }
    return *parciais_;
}

Currency TVEVaECFBematech::LerTotal(Totalizador totalizador)
{
    switch (totalizador) {
    case Totalizador::VendaBruta: return LerVendaBruta();
    case Totalizador::Subtotal: return LerSubtotal();
    case Totalizador::TotalPago: {
        const QByteArray pago = RetornaInfoECF("22");
        bool numero = false;
        pago.toLongLong(&numero);
        return numero ? Resposta(pago).Valor() : Cupom().pago;
    }
    case Totalizador::TotalTroco: {
        const TimeOutMinimo espera(*this, tempoDoTroco);
        const QByteArray leitura = RetornaInfoECF(QString::number(registroDoTroco));
        return Resposta(BcdBematech(Resposta(leitura).Trecho(byteDoTroco, bytesDoTroco).Bytes())).Valor(4);
    }
    default: return TVEVaECFClass::LerTotal(totalizador);
    }
}

/// The grand total less the one at the start of the day, which the same reply gives with the day's first COO.
Currency TVEVaECFBematech::LerVendaBruta()
{
    quint64 inicial = 0;
    Tentar([&] {
        const Resposta digitos(BcdBematech(Enviar(consultaTotaisDoDiaBematech, bytesDosTotaisDoDia, tempoDosTotais)));
        inicial = digitos.Trecho(3, 18).GrandeTotal().Centavos();
        COOInicial_ = QString::number(digitos.Trecho(569, 6).Inteiro() + 1);
    });
    const quint64 total = GrandeTotal().Centavos();
    return Currency::DeCentavos(qint64(total > inicial ? total - inicial : 0));
}

QString TVEVaECFBematech::LerCOOInicial()
{
    const bool lido = mfd_ && Tentar([this] {
                          const qint64 inicial = Resposta(RetornaInfoECF("72")).Trecho(7, 6).Inteiro();
                          if (inicial > 0)
                              COOInicial_ =
                                  QString::number(std::min(inicial + 2, Resposta(NumCupom().toLatin1()).Inteiro()))
                                      .rightJustified(6, '0');
                      });
    if (!lido || COOInicial_.isEmpty())
        LerVendaBruta();
    return COOInicial_;
}

/// With a non-fiscal voucher open, its own subtotal.
Currency TVEVaECFBematech::LerSubtotal()
{
    if (mfd_) {
        const int registro = Ligado(Resposta(RetornaInfoECF("65")).Byte(1), 0) ? 66 : 65;
        if (registro == 66)
            return Resposta(RetornaInfoECF("66")).Valor();
    }
    return Resposta(BcdBematech(Enviar(QByteArray(1, lerSubtotal), 7))).Valor();
}

QByteArray TVEVaECFBematech::RegistroOuVazio(int registrador)
{
    QByteArray conteudo;
    Tentar([&] { conteudo = RetornaInfoECF(QString::number(registrador)); });
    return conteudo;
}

QString TVEVaECFBematech::LerDado(Dado dado)
{
    const bool comMFD = mfd_;
    switch (dado) {
    case Dado::NumVersao: return Lembrado(dado, [this] { return LerVersao(); });
    case Dado::NumSerie: return Lembrado(dado, [this] { return LerNumSerie(); });
    case Dado::SubModeloECF: return LerSubModelo();
    case Dado::NumSerieMFD: return comMFD ? TVEVaECFClass::LerDado(dado) : QString();
    case Dado::NumCupom: return BcdBematech(Enviar(QByteArray(1, lerCOO), 3)).trimmed();
    case Dado::NumCCF: return comMFD ? QString(RegistroOuVazio(55)) : QString();
    case Dado::NumCDC: return comMFD ? QString(RegistroOuVazio(52)) : QString();
    case Dado::NumGRG: return comMFD ? QString(RegistroOuVazio(54)) : QString();
    case Dado::NumReducoesZRestantes: return comMFD ? QString(RetornaInfoECF("59")) : QString();
    case Dado::NumCCDC: return "0000";
    case Dado::NumCOOInicial: return LerCOOInicial();
    case Dado::CNPJ:
    case Dado::IE:
    case Dado::IM: {
        const int ordem = dado == Dado::CNPJ ? 0 : dado == Dado::IE ? 1 : 2;
        if (geracao_ == GeracaoBematech::MFD)
            return DecodificarPaginaDeCodigoECF(RetornaInfoECF(QString::number(42 + ordem)));
        return DecodificarPaginaDeCodigoECF(RetornaInfoECF("2").trimmed().mid(ordem * 18, 18));
    }
    default: return TVEVaECFClass::LerDado(dado);
    }
}

/// Register 41 answers only on the printers with a detail memory, whose model name then tells the rest.
QString TVEVaECFBematech::LerVersao()
{
    try {
        const EsperaTemporaria sonda(*this, 1, false);
        const QString versao = QString(RetornaInfoECF("41")).trimmed();
        geracao_ = GeracaoBematech::MFD;
        Tentar([this] {
            const QString modelo = DecodificarPaginaDeCodigoECF(RetornaInfoECF("60")).trimmed();
            mfd_ = termica_ = modelo.contains("TH ") || modelo.contains("VIRTUAL ");
            Lembrar(Dado::SubModeloECF, modelo.mid(15, 20));
        });
        return versao;
    } catch (const Erro&) {
        mfd_ = false;
    }
    return QString(RetornaInfoECF("1")).trimmed();
}

QString TVEVaECFBematech::LerNumSerie()
{
    QString serie;
    if (geracao_ == GeracaoBematech::MFD) {
        const QScopedValueRollback semPerguntar(Retentar, false);
        Tentar([&] { serie = DecodificarPaginaDeCodigoECF(RetornaInfoECF("40")).trimmed(); });
    }
    return serie.isEmpty() ? DecodificarPaginaDeCodigoECF(RetornaInfoECF("0")).trimmed() : serie;
}

QString TVEVaECFBematech::LerSubModelo()
{
    if (geracao_ == GeracaoBematech::Antiga) {
        Lembrar(Dado::SubModeloECF, {});
        return {};
    }
    return Lembrado(Dado::SubModeloECF,
                    [this] { return DecodificarPaginaDeCodigoECF(RetornaInfoECF("60")).trimmed(); });
}

quint8 TVEVaECFBematech::Flags()
{
    return Resposta(RetornaInfoECF("17")).Byte(1);
}

TVEVaECFEstado TVEVaECFBematech::Estado()
{
    if (!ativo_)
        return estado_ = estNaoInicializada;
    estado_ = estDesconhecido;
    const quint8 flags = Flags();
    if (Ligado(flags, 1)) {
        estado_ = estPagamento;
    } else if (Ligado(flags, 0)) {
        estado_ = estVenda;
    } else if (mfd_ && termica_) {
        const quint8 documento = Resposta(RegistroOuVazio(65)).Byte(1);
        if (Ligado(documento, 0))
            estado_ = estNaoFiscal;
        else if (Ligado(documento, 1) || Ligado(documento, 2))
            estado_ = estRelatorio;
    }
    if (estado_ != estDesconhecido)
        return estado_;

    if (Ligado(flags, 3))
        return estado_ = estBloqueada;
    estado_ = estLivre;
    const QByteArray movimento = RetornaInfoECF("27");
    if (movimento != "000000" && QByteArray(RetornaInfoECF("23")).left(6) != movimento)
        estado_ = estRequerZ;
    return estado_;
}

TotalGeral TVEVaECFBematech::GrandeTotal()
{
    return Resposta(RetornaInfoECF("3")).GrandeTotal();
}

int TVEVaECFBematech::NumUltItem()
{
    return int(Resposta(RetornaInfoECF("12")).Inteiro());
}

QDateTime TVEVaECFBematech::DataHora()
{
    return Resposta(RetornaInfoECF("23")).DataHora(u"ddmmyyhhnnss");
}

QDateTime TVEVaECFBematech::DataMovimento()
{
    const Resposta movimento(RetornaInfoECF("27"));
    return movimento.Bytes() == "000000" ? QDateTime() : movimento.DataHora(u"ddmmyy");
}

QDateTime TVEVaECFBematech::DataHoraUltimaReducaoZ()
{
    const Resposta reducao(RetornaInfoECF("26"));
    return reducao.Bytes().startsWith("000000") ? QDateTime() : reducao.DataHora(u"ddmmyyhhnnss");
}

QDateTime TVEVaECFBematech::DataHoraSB()
{
    return Estado() == estLivre ? TVEVaECFClass::DataHoraSB() : QDateTime();
}

bool TVEVaECFBematech::GavetaAberta()
{
    return Resposta(Enviar(QByteArray(1, lerGaveta), 1)).Byte(1) != 0;
}

bool TVEVaECFBematech::PoucoPapel()
{
    return PoucoPapelBematech(status_);
}

bool TVEVaECFBematech::HorarioVerao()
{
    return Ligado(Flags(), 2);
}

bool TVEVaECFBematech::Arredonda()
{
    if (!arredonda_)
        arredonda_ = Resposta(RetornaInfoECF("28")).Byte(1) != 0;
    return *arredonda_;
}

bool TVEVaECFBematech::ParamDescontoISSQN()
{
    return mfd_ && Ligado(Resposta(RetornaInfoECF("76")).Byte(1), 4);
}

} // namespace velvora::ecf
