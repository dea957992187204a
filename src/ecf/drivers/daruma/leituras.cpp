// The printer's state, counters, totals and identity, and the figures of the last Z. The models with a detail memory
// answer from numbered registers, described as rows; the older ones from the replies of their status commands.
#include "base/codigos.h"
#include "base/erro.h"
#include "ecf/drivers/daruma/daruma.h"
#include "ecf/ecf.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

using enum Formato;
using Z = TVEVaECFDadosRZ;

constexpr const char* reducaoZ = "140";
constexpr qsizetype valoresDaZ = 14;

constexpr Registrador<Dado, Onde> dadosMFD[] = {
    {Dado::NumECF, {"107"}},
    {Dado::NumLoja, {"129"}},
    {Dado::NumCRO, {"023"}},
    {Dado::NumCRZ, {"024"}},
    {Dado::NumGNF, {"028"}},
    {Dado::NumGRG, {"033"}},
    {Dado::NumCDC, {"045"}},
    {Dado::NumCFC, {"039"}},
    {Dado::NumSerie, {"078"}},
    {Dado::NumSerieMFD, {"077"}},
    {Dado::NumReducoesZRestantes, {"025"}},
    {Dado::CNPJ, {"090", 0, Aparado}},
    {Dado::IE, {"091", 0, Aparado}},
    {Dado::IM, {.consulta = "092", .formato = Texto, .posicao = 6, .tamanho = 20}},
    {Dado::Cliche, {"132", 0, Aparado}},
    {Dado::UsuarioAtual, {"094", 0, Aparado}},
    {Dado::PAF, {"131", 0, Texto}},
};

constexpr Registrador<Totalizador, Onde> totaisMFD[] = {
    {Totalizador::TotalPago, {"048", 0, Valor}},
    {Totalizador::TotalTroco, {"007", 0, Valor}},
    {Totalizador::TotalDescontos, {"011", 0, Valor}},
    {Totalizador::TotalAcrescimos, {"012", 0, Valor}},
    {Totalizador::TotalCancelamentos, {"013", 0, Valor}},
    {Totalizador::TotalDescontosISSQN, {"014", 0, Valor}},
    {Totalizador::TotalAcrescimosISSQN, {"015", 0, Valor}},
    {Totalizador::TotalCancelamentosISSQN, {"016", 0, Valor}},
    {Totalizador::TotalDescontosOPNF, {"017", 0, Valor}},
    {Totalizador::TotalAcrescimosOPNF, {"018", 0, Valor}},
    {Totalizador::TotalCancelamentosOPNF, {"019", 0, Valor}},
};

constexpr Onde NaZ(int posicao, int tamanho, Formato formato = Valor)
{
    return {.consulta = reducaoZ, .formato = formato, .posicao = posicao, .tamanho = tamanho};
}

constexpr CampoDaZ reducaoZMFD[] = {
    {&Z::ValorGrandeTotal, NaZ(9, 18, GrandeTotal)},
    {&Z::DescontoICMS, NaZ(45, 14)},
    {&Z::DescontoISSQN, NaZ(59, 14)},
    {&Z::CancelamentoICMS, NaZ(73, 14)},
    {&Z::CancelamentoISSQN, NaZ(87, 14)},
    {&Z::AcrescimoICMS, NaZ(101, 14)},
    {&Z::AcrescimoISSQN, NaZ(115, 14)},
    {&Z::DescontoOPNF, NaZ(801, 14)},
    {&Z::CancelamentoOPNF, NaZ(815, 14)},
    {&Z::AcrescimoOPNF, NaZ(829, 14)},
    {&Z::CRO, NaZ(923, 4, Inteiro)},
    {&Z::CRZ, NaZ(927, 4, Inteiro)},
    {&Z::COO, NaZ(935, 6, Inteiro)},
    {&Z::GNF, NaZ(941, 6, Inteiro)},
    {&Z::CCF, NaZ(947, 6, Inteiro)},
    {&Z::GRG, NaZ(959, 6, Inteiro)},
    {&Z::CFD, NaZ(965, 6, Inteiro)},
    {&Z::CFC, NaZ(985, 4, Inteiro)},
    {&Z::NCN, NaZ(997, 4, Inteiro)},
    {&Z::CDC, NaZ(1001, 4, Inteiro)},
};

/// Two totals side by side that the Z adds into one.
struct ParDaZ {
    std::optional<Currency> Z::*membro;
    int posicao;
};

constexpr ParDaZ paresDaZ[] = {
    {&Z::SubstituicaoTributariaICMS, 353},  {&Z::IsentoICMS, 381},  {&Z::NaoTributadoICMS, 409},
    {&Z::SubstituicaoTributariaISSQN, 437}, {&Z::IsentoISSQN, 465}, {&Z::NaoTributadoISSQN, 493},
};

constexpr int totaisDeAliquotas = 129, totaisDeComprovantes = 521, contadoresDeComprovantes = 1005,
              contadoresDeRelatorios = 1085;

/// The digit, as a number, at that position of a status reply. Anything but a hexadecimal digit raises.
int DigitoHexa(const QByteArray& resposta, qsizetype posicao)
{
    bool hexa = false;
    const int digito = Resposta(resposta).Trecho(posicao, 1).Bytes().toInt(&hexa, 16);
    if (!hexa)
        throw ErroDeConversao("A impressora informou um estado inválido: \"" + QString::fromLatin1(resposta) + '"');
    return digito;
}

bool BitHexa(const QByteArray& resposta, qsizetype posicao, int bit)
{
    return (DigitoHexa(resposta, posicao) >> bit) & 1;
}

/// What the day added to the grand total.
Currency Diferenca(TotalGeral total, TotalGeral inicio)
{
    return Currency::DeCentavos(qint64(total.Centavos()) - qint64(inicio.Centavos()));
}

QString SeisDigitos(qint64 numero)
{
    return QString::number(numero).rightJustified(6, '0');
}

} // namespace

Descritores TVEVaECFDaruma::TabelasMFD()
{
    return {dadosMFD, totaisMFD, reducaoZMFD};
}

QByteArrayList TVEVaECFDaruma::CamposDaConsulta(const QByteArray& consulta)
{
    return {RetornaInfoECF(QString::fromLatin1(consulta))};
}

Currency TVEVaECFDaruma::Centavos(const QString& registrador)
{
    return Resposta(RetornaInfoECF(registrador)).Valor();
}

QString TVEVaECFDaruma::LerDado(Dado dado)
{
    if (dado == Dado::NumVersao)
        return NumVersao();
    if (dado == Dado::SubModeloECF) {
        if (subModelo_.trimmed().isEmpty())
            subModelo_ = QString::fromLatin1(RetornaInfoECF("081")).trimmed();
        return subModelo_;
    }
    if (mfd_) {
        switch (dado) {
        case Dado::NumCupom:
            return numCupom_.isEmpty() ? QString::fromLatin1(RetornaInfoECF("026")) : numCupom_.trimmed();
        case Dado::NumCCF: return numCCF_.isEmpty() ? QString::fromLatin1(RetornaInfoECF("030")) : numCCF_;
        case Dado::NumCOOInicial: {
            bool numero = false;
            const QString registro = QString::fromLatin1(RetornaInfoECF("027"));
            const qint64 coo = registro.toLongLong(&numero);
            if (!numero)
                throw ErroDeConversao("A impressora informou um COO inicial inválido: \"" + registro + '"');
            return QString::number(coo + 1);
        }
        default: return OrigemDe(descritores_.dados, dado) ? TVEVaECFClass::LerDado(dado) : QString();
        }
    }

    const auto numeroDoDocumento = [this] {
        if (FS2000()) {
            if (!numCupom_.isEmpty())
                return numCupom_;
            return SeisDigitos(Resposta(Consulta("\x1B\xEB")).Trecho(8, 6).Inteiro());
        }
        const QByteArray status = Consulta("\x1B\xEF", true);
        if (status.isEmpty())
            return QString();
        const qint64 numero = Resposta(status).Trecho(9, 6).Inteiro();
        return SeisDigitos(Resposta(status).Trecho(8, 1).Bytes() == "2" ? numero - 1 : numero);
    };
    const auto doBloco = [this](qsizetype posicao, qsizetype tamanho) {
        return Resposta(BlocoDeStatus()).Trecho(posicao, tamanho).Texto();
    };
    const auto de = [this](QByteArrayView comando, qsizetype posicao, qsizetype tamanho, bool comEco = false) {
        return Resposta(Consulta(comando, comEco)).Trecho(posicao, tamanho).Texto();
    };

    switch (dado) {
    case Dado::NumCupom:
    case Dado::NumCCF: return numeroDoDocumento();
    case Dado::NumECF:
        return Lembrado(dado, [&] {
            return FS2000() ? Resposta(EnviaComando("\x1B\xE9")).Trecho(29, 4).Texto() : de("\x1B\xEF", 4, 4, true);
        });
    case Dado::NumLoja: return "001";
    case Dado::NumCRO:
        if (!FS2000())
            return numCRO_ = doBloco(38, 4);
        if (numCRO_.trimmed().isEmpty())
            numCRO_ = de("\x1B\xED", 49, 6);
        return numCRO_;
    case Dado::NumCRZ: return FS2000() ? de("\x1B\xED", 55, 6) : doBloco(42, 4);
    case Dado::NumGNF: return FS2000() ? de("\x1B\xED", 19, 6) : doBloco(16, 6);
    case Dado::NumCOOInicial: return FS2000() ? de("\x1B\xED", 7, 6) : doBloco(4, 6);
    case Dado::NumSerie:
        return Lembrado(dado, [&] {
            if (FS2000())
                return Resposta(EnviaComando("\x1B\xE9")).Trecho(17, 8).Texto();
            const QByteArray serie = EnviaComando("\x1B\xEC");
            return serie.startsWith(":V") ? Resposta(serie).Trecho(3, Versao() > 344 ? 8 : 6).Texto() : QString();
        });
    case Dado::NumGRG:
    case Dado::NumCDC:
    case Dado::NumCFC: return "0";
    case Dado::CNPJ:
        return GrupoFS345() ? de("\x1B\xFB"
                                 "00",
                                 7, 18)
                            : QString();
    case Dado::IE:
        return GrupoFS345() ? de("\x1B\xFB"
                                 "00",
                                 30, 15)
                            : QString();
    case Dado::IM:
        return GrupoFS345() ? de("\x1B\xFB"
                                 "00",
                                 56, 15)
                            : QString();
    case Dado::Cliche:
        return GrupoFS345() ? DecodificarPaginaDeCodigoECF(Resposta(Consulta("\x1B\xE8")).Trecho(2, 144).Bytes())
                            : QString();
    case Dado::UsuarioAtual: return GrupoFS345() ? UsuarioDoFS345() : usuarioAtual_;
    default: return {};
    }
}

QString TVEVaECFDaruma::UsuarioDoFS345()
{
    for (int usuario = 1; usuario <= 50 && usuarioAtual_.isEmpty(); ++usuario) {
        const QByteArray resposta = EnviaComando(Montador().Literal("\x1B\xFB").Numero(usuario, 2).Bytes());
        if (resposta.startsWith(":??"))
            usuarioAtual_ = QString::number(usuario - 1).rightJustified(2, '0');
    }
    return usuarioAtual_;
}

Currency TVEVaECFDaruma::LerTotal(Totalizador totalizador)
{
    switch (totalizador) {
    case Totalizador::Subtotal:
        if (mfd_)
            return subTotal_ > 0 ? subTotal_ : Centavos("047");
        if (FS2000())
            return Resposta(Consulta("\x1B\xEB")).Trecho(29, 12).Valor();
        return Versao() >= 345 ? Resposta(Consulta("\x1B\xEF", true)).Trecho(29, 14).Valor()
                               : Resposta(Consulta("\x1B\xEF", true)).Trecho(31, 21).Valor();
    case Totalizador::TotalPago:
        if (mfd_)
            break;
        return totalAPagar_ ? Subtotal() - *totalAPagar_ : Currency();
    case Totalizador::VendaBruta: {
        TotalGeral inicio;
        if (mfd_)
            inicio = Resposta(RetornaInfoECF("002")).GrandeTotal();
        else if (FS2000())
            inicio = Resposta(Consulta("\x1B\xEC")).Trecho(7, 18).GrandeTotal();
        else
            inicio = Resposta(Consulta("\x1B\xF0", true)).Trecho(4, 18).GrandeTotal();
        return Diferenca(GrandeTotal(), inicio);
    }
    case Totalizador::TotalNaoFiscal: {
        LerTotaisComprovanteNaoFiscal();
        Currency soma;
        for (const TVEVaECFComprovanteNaoFiscal& comprovante : ComprovantesNaoFiscais())
            if (!comprovante.PermiteVinculado)
                soma = soma + comprovante.Total;
        for (const TVEVaECFComprovanteNaoFiscal& comprovante : ComprovantesNaoFiscaisVinculado())
            if (comprovante.PermiteVinculado)
                soma = soma + comprovante.Total;
        return soma;
    }
    case Totalizador::TotalIsencao:
    case Totalizador::TotalNaoTributado:
    case Totalizador::TotalSubstituicaoTributaria:
    case Totalizador::TotalIsencaoISSQN:
    case Totalizador::TotalNaoTributadoISSQN:
    case Totalizador::TotalSubstituicaoTributariaISSQN:
        if (mfd_) {
            constexpr Codificado<Totalizador> prefixos[] = {
                {Totalizador::TotalIsencao, "I"},
                {Totalizador::TotalNaoTributado, "N"},
                {Totalizador::TotalSubstituicaoTributaria, "F"},
                {Totalizador::TotalIsencaoISSQN, "IS"},
                {Totalizador::TotalNaoTributadoISSQN, "NS"},
                {Totalizador::TotalSubstituicaoTributariaISSQN, "FS"},
            };
            LerTotaisTotalizadoresNaoTributados();
            return SomaTotalizadorNaoTributadoIndice(CodigoDe(prefixos, totalizador));
        }
        break;
    default: break;
    }
    if (mfd_)
        return OrigemDe(descritores_.totais, totalizador) ? TVEVaECFClass::LerTotal(totalizador) : Currency();

    const auto doBloco = [this](qsizetype posicao) { return Resposta(BlocoDeStatus()).Trecho(posicao, 14).Valor(); };
    const auto doDia = [this](qsizetype posicao) {
        return GrupoFS345() ? Resposta(Consulta("\x1B\xF0")).Trecho(posicao, 14).Valor() : Currency();
    };
    switch (totalizador) {
    case Totalizador::TotalTroco: return doBloco(274);
    case Totalizador::TotalDescontos: return doDia(22);
    case Totalizador::TotalAcrescimos: return doDia(316);
    case Totalizador::TotalCancelamentos: return doDia(36);
    case Totalizador::TotalIsencao: return doDia(50);
    case Totalizador::TotalNaoTributado: return doDia(64);
    case Totalizador::TotalSubstituicaoTributaria: return doDia(78);
    default: return {};
    }
}

TotalGeral TVEVaECFDaruma::GrandeTotal()
{
    if (mfd_)
        return Resposta(RetornaInfoECF("001")).GrandeTotal();
    if (FS2000())
        return Resposta(Consulta("\x1B\xEB")).Trecho(41, 18).GrandeTotal();
    return Resposta(Consulta("\x1B\xEF", true)).Trecho(43, 18).GrandeTotal();
}

int TVEVaECFDaruma::NumUltItem()
{
    if (mfd_)
        return numUltimoItem_ > 0 ? numUltimoItem_ : int(Resposta(RetornaInfoECF("058")).Inteiro());
    if (FS2000())
        return int(Resposta(Consulta("\x1B\xEB")).Trecho(14, 3).Inteiro());
    return 0;
}

TVEVaECFEstado TVEVaECFDaruma::Estado()
{
    if (!ativo_)
        return estado_ = estNaoInicializada;
    estado_ = estDesconhecido;
    if (mfd_) {
        const qint64 documento = Resposta(RetornaInfoECF("056")).Inteiro();
        if (documento == 1) {
            const qint64 fase = Resposta(RetornaInfoECF("057")).Inteiro();
            if (fase == 1)
                estado_ = estVenda;
            else if (fase >= 2 && fase <= 4)
                estado_ = estPagamento;
        } else if (documento == 2) {
            estado_ = estNaoFiscal;
        } else if (documento == 3 || documento == 4) {
            estado_ = estRelatorio;
        } else {
            estado_ = estLivre;
            const QByteArray status = EnviaComando("\x1D\x06", 1);
            if (BitHexa(status, 5, 3))
                estado_ = estBloqueada;
            else if (BitHexa(status, 5, 2))
                estado_ = estRequerZ;
        }
        return estado_;
    }
    if (emPagamento_)
        return estado_ = estPagamento;
    if (FS2000()) {
        const char fase = Resposta(EnviaComando("\x1B\xEB")).Byte(7);
        if (fase == '0')
            estado_ = estLivre;
        else if (fase == '1')
            estado_ = estVenda;
        else if (fase >= '2' && fase <= '5')
            estado_ = estRelatorio;
        else if (fase >= '7' && fase <= '9')
            estado_ = estPagamento;
        if (estado_ == estLivre) {
            const QByteArray status = EnviaComando("\x1D\x05");
            if (BitHexa(status, 5, 2))
                estado_ = estBloqueada;
            else if (!BitHexa(status, 5, 1))
                estado_ = estRequerX;
        }
        return estado_;
    }
    const char fase = Resposta(EnviaComando("\x1B\xEF")).Byte(8);
    estado_ = fase == '1' ? estVenda : fase == '0' || fase == '3' ? estRelatorio : estLivre;
    if (estado_ == estLivre) {
        const QByteArray status = EnviaComando("\x1D\xFF");
        if (BitHexa(status, 5, 2))
            estado_ = estVenda;
        else if (BitHexa(status, 7, 1))
            estado_ = estBloqueada;
        else if (BitHexa(status, 3, 1))
            estado_ = estRequerZ;
        else if (!BitHexa(status, 7, 2))
            estado_ = estRequerX;
    }
    return estado_;
}

QDateTime TVEVaECFDaruma::DataHora()
{
    if (mfd_)
        return Resposta(RetornaInfoECF("066")).Trecho(1, 14).ExigirDataHora(u"ddmmyyyyhhnnss");
    QByteArray resposta = EnviaComando("\x1B\xE6");
    resposta.chop(1);
    const QByteArray momento = resposta.right(12);
    const QByteArray seculo = QByteArray::number(relogio_.Agora().date().year() / 100);
    return Resposta(momento.left(4) + seculo + momento.mid(4)).ExigirDataHora(u"ddmmyyyyhhnnss");
}

QDateTime TVEVaECFDaruma::DataMovimento()
{
    if (mfd_) {
        const QByteArray movimento = RetornaInfoECF("070");
        if (movimento == "01012000")
            return {};
        return Resposta(movimento).ExigirDataHora(u"ddmmyyyy");
    }
    if (!GrupoFS345())
        return {};
    const Resposta dia(Consulta("\x1B\xFA"));
    return Resposta(dia.Trecho(2, 2).Bytes() + dia.Trecho(4, 2).Bytes() + dia.Trecho(6, 2).Bytes()).DataHora(u"ddmmyy");
}

QDateTime TVEVaECFDaruma::DataHoraUltimaReducaoZ()
{
    return mfd_ ? Resposta(RetornaInfoECF("154")).ExigirDataHora(u"ddmmyyyyhhnnss") : QDateTime();
}

QDateTime TVEVaECFDaruma::DataHoraSB()
{
    if (mfd_)
        return Resposta(RetornaInfoECF("085")).ExigirDataHora(u"ddmmyyyyhhnnss");
    QByteArray resposta = EnviaComando("\x1B\xDD");
    resposta.chop(1);
    return Resposta(resposta.right(12)).ExigirDataHora(u"ddmmyyhhnnss");
}

bool TVEVaECFDaruma::GavetaAberta()
{
    return BitHexa(EnviaComando(FS2000() ? "\x1D\x05" : "\x1D\xFF"), 2, 3);
}

bool TVEVaECFDaruma::PoucoPapel()
{
    if (FS2000()) {
        const QByteArray status = EnviaComando("\x1D\x05");
        return BitHexa(status, 3, 0) || BitHexa(status, 3, 1);
    }
    const QByteArray status = EnviaComando("\x1D\xFF");
    return BitHexa(status, 3, 0) || BitHexa(status, 2, 0);
}

bool TVEVaECFDaruma::HorarioVerao()
{
    if (mfd_)
        return RetornaInfoECF("108") == "1";
    return Resposta(EnviaComando("\x1B\xE5")).Byte(FS2000() ? 9 : 7) == '1';
}

bool TVEVaECFDaruma::Arredonda()
{
    if (arredonda_ == ' ')
        arredonda_ = !mfd_ && !FS2000() && Resposta(EnviaComando("\x1B\xE5")).Byte(6) == '1' ? 'S' : 'N';
    return arredonda_ == 'S';
}

bool TVEVaECFDaruma::ParamDescontoISSQN()
{
    return mfd_ && RetornaInfoECF("109") == "1";
}

QString TVEVaECFDaruma::DadosUltimaReducaoZ()
{
    if (!mfd_)
        return {};
    ComprovantesNaoFiscais();
    RelatoriosGerenciais();
    return TVEVaECFClass::DadosUltimaReducaoZ();
}

void TVEVaECFDaruma::CompletarUltimaReducaoZ(TVEVaECFDadosRZ& z, const CamposJaLidos& campos)
{
    const Resposta registro(campos(reducaoZ).value(0));
    const auto valor = [&](qsizetype posicao) { return registro.Trecho(posicao, valoresDaZ).Valor(); };
    z.DataHoraEmissao = Owner().DataHoraUltimaReducaoZ();
    const Resposta movimento = registro.Trecho(1, 8);
    z.DataDoMovimento =
        Resposta(movimento.Trecho(1, 4).Bytes() + movimento.Trecho(7, 2).Bytes()).DataHora(u"ddmmyy").date();
    z.ValorVendaBruta = Diferenca(z.ValorGrandeTotal.value_or(TotalGeral()), registro.Trecho(27, 18).GrandeTotal());
    for (const ParDaZ& par : paresDaZ)
        z.*par.membro = valor(par.posicao) + valor(par.posicao + valoresDaZ);

    // Each entry from the place that it has in the printer's table, whatever entries before it are missing.
    const auto posicaoNaTabela = [](const QString& indice) { return qsizetype(indice.toInt() - 1); };
    for (TVEVaECFAliquota aliquota : Aliquotas()) {
        aliquota.Total = valor(totaisDeAliquotas + valoresDaZ * posicaoNaTabela(aliquota.Indice));
        z.AdicionaAliquota(aliquota);
    }
    for (TVEVaECFComprovanteNaoFiscal comprovante : ComprovantesNaoFiscais()) {
        const qsizetype posicao = posicaoNaTabela(comprovante.Indice);
        comprovante.Total = valor(totaisDeComprovantes + valoresDaZ * posicao);
        comprovante.Contador = int(registro.Trecho(contadoresDeComprovantes + 4 * posicao, 4).Inteiro());
        z.TotalizadoresNaoFiscais.push_back(comprovante);
    }
    for (TVEVaECFRelatorioGerencial relatorio : RelatoriosGerenciais()) {
        relatorio.Contador =
            int(registro.Trecho(contadoresDeRelatorios + 4 * posicaoNaTabela(relatorio.Indice), 4).Inteiro());
        z.RelatorioGerencial.push_back(relatorio);
    }
}

} // namespace velvora::ecf
