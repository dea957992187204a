// Where each counter, total and identity value is kept among the printer's named registers, the state and the
// flags, the dates, and the figures of the last Z.
#include "base/numeros.h"
#include "ecf/drivers/fiscnet/fiscnet.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

using Z = TVEVaECFDadosRZ;

// A query names the reading command, the register and, for a counter, the digits to which it is padded.
constexpr Registrador<Dado, Onde> dados[] = {
    {Dado::NumVersao, {"LeTexto VersaoSW"}},
    {Dado::NumECF, {"LeInteiro ECF 5"}},
    {Dado::NumLoja, {"LeInteiro Loja 3"}},
    {Dado::NumSerie, {"LeTexto NumeroSerieECF", 0, Formato::Aparado}},
    {Dado::NumSerieMFD, {"LeTexto NumeroSerieMFD", 0, Formato::Texto}},
    {Dado::CNPJ, {"LeTexto CNPJ", 0, Formato::Texto}},
    {Dado::IE, {"LeTexto IE", 0, Formato::Texto}},
    {Dado::IM, {"LeTexto IM", 0, Formato::Texto}},
    {Dado::Cliche, {"LeTexto Cliche", 0, Formato::Texto}},
    {Dado::UsuarioAtual, {"LeInteiro ContadorProprietarios 3"}},
    {Dado::NumCupom, {"LeInteiro COO 6"}},
    {Dado::NumCCF, {"LeInteiro CCF 6"}},
    {Dado::NumReducoesZRestantes, {"LeInteiro CRZRestantes 6"}},
    {Dado::NumCRO, {"LeInteiro CRO 6"}},
    {Dado::NumCRZ, {"LeInteiro CRZ 6"}},
    {Dado::NumGRG, {"LeInteiro GRG 6"}},
    {Dado::NumGNF, {"LeInteiro GNF 6"}},
    {Dado::NumCDC, {"LeInteiro CDC 6"}},
    {Dado::NumCFC, {"LeInteiro CFC 6"}},
    {Dado::NumCOOInicial, {"LeInteiro COOInicioDia 6"}},
};

// Each query here starts with LeMoeda, so CamposDaConsulta passes the register's answer through
// Centavos and the total comes back as cents, without separators.
constexpr Registrador<Totalizador, Onde> totais[] = {
    {Totalizador::Subtotal, {"LeMoeda TotalDocLiquido"}},
    {Totalizador::TotalPago, {"LeMoeda TotalDocValorPago"}},
    {Totalizador::VendaBruta, {"LeMoeda TotalDiaVendaBruta"}},
    {Totalizador::TotalAcrescimos, {"LeMoeda TotalDiaAcrescimos"}},
    {Totalizador::TotalAcrescimosISSQN, {"LeMoeda TotalDiaAcrescimosISSQN"}},
    {Totalizador::TotalCancelamentos, {"LeMoeda TotalDiaCancelamentosIcms"}},
    {Totalizador::TotalCancelamentosISSQN, {"LeMoeda TotalDiaCancelamentosISSQN"}},
    {Totalizador::TotalDescontos, {"LeMoeda TotalDiaDescontos"}},
    {Totalizador::TotalDescontosISSQN, {"LeMoeda TotalDiaDescontosISSQN"}},
    {Totalizador::TotalTroco, {"LeMoeda TotalDiaTroco"}},
    {Totalizador::TotalSubstituicaoTributaria, {"LeMoeda TotalDiaSubstituicaoTributariaICMS"}},
    {Totalizador::TotalSubstituicaoTributariaISSQN, {"LeMoeda TotalDiaSubstituicaoTributariaISSQN"}},
    {Totalizador::TotalIsencao, {"LeMoeda TotalDiaIsencaoICMS"}},
    {Totalizador::TotalIsencaoISSQN, {"LeMoeda TotalDiaIsencaoISSQN"}},
    {Totalizador::TotalNaoTributado, {"LeMoeda TotalDiaNaoTributadoICMS"}},
    {Totalizador::TotalNaoTributadoISSQN, {"LeMoeda TotalDiaNaoTributadoISSQN"}},
    {Totalizador::TotalAcrescimosOPNF, {"LeMoeda TotalDiaAcrescimosNaoFiscais"}},
    {Totalizador::TotalCancelamentosOPNF, {"LeMoeda TotalDiaCancelamentosNaoFiscais"}},
    {Totalizador::TotalDescontosOPNF, {"LeMoeda TotalDiaDescontosNaoFiscais"}},
};

// The last Z needs a row for the contract to ask for it; the rest of its figures come from DadosUltimaReducaoZ.
constexpr CampoDaZ reducaoZ[] = {{&Z::CRZ, {"LeInteiro CRZ"}}};

/// The states by the value of EstadoFiscal.
TVEVaECFEstado EstadoFiscal(qint64 valor)
{
    // The value must match exactly. A sum such as 3 falls to estDesconhecido, which makes Estado
    // consult the indicators as well.
    switch (valor) {
    case 1: return estLivre;
    case 2: return estVenda;
    case 4:
    case 8:
    case 16: return estPagamento;
    case 32:
    case 64: return estRelatorio;
    case 128: return estNaoFiscal;
    default: return estDesconhecido;
    }
}

// The position is the number the printer reports in TipoUltimoDocEmitido, so a row added or moved
// in the middle shifts the ones after it: 3 is docCF, 11 is docLMF and 17, the last, is
// docEstornoCCD.
constexpr TVEVaECFTipoDocumento documentosPorNumero[] = {
    docNenhum,
    docLX,
    docRZ,
    docCF,
    docCNF,
    docCNF,
    docCNF,
    docCFCancelamento,
    docCFCancelamento,
    docCNFCancelamento,
    docCupomAdicional,
    docLMF,
    docCCD,
    docCCD,
    docCCD,
    docRG,
    docEstornoPagto,
    docEstornoCCD,
};

/// Money in cents, without the thousands points.
QByteArray Centavos(QByteArray valor)
{
    // The points go first, then the comma splits the text: "1.234,5" becomes "1234" and "5", the
    // latter padded to "50", which gives "123450". Decimals past the second are cut, not rounded,
    // and an empty text gives "000".
    valor.replace('.', "");
    const qsizetype virgula = valor.indexOf(',');
    const QByteArray inteiro = (virgula < 0 ? valor : valor.left(virgula)).trimmed();
    const QByteArray fracao = virgula < 0 ? QByteArray() : valor.mid(virgula + 1).trimmed();
    return (inteiro.isEmpty() ? "0" : inteiro) + fracao.leftJustified(2, '0', true);
}

/// Digits with two implied decimals; nothing when they are not digits.
std::optional<Currency> ValorDaZ(const Resposta& texto, qsizetype posicao, qsizetype tamanho)
{
    // The digits are tested before the conversion because toLongLong alone would accept a sign and
    // turn a bad text into 0. "00000000012345" gives 123.45, while a blank or mixed field gives
    // nothing, which the caller can tell from a real zero.
    const QByteArray digitos = texto.Trecho(posicao, tamanho).Bytes().trimmed();
    if (digitos.isEmpty() || !std::ranges::all_of(digitos, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return Currency::DeCentavos(digitos.toLongLong());
}

std::optional<int> InteiroDaZ(const Resposta& texto, qsizetype posicao, qsizetype tamanho)
{
    // The flag keeps a blank or unreadable field apart from a counter that really is 0.
    bool valido = false;
    const int numero = texto.Trecho(posicao, tamanho).Bytes().trimmed().toInt(&valido);
    return valido ? std::optional(numero) : std::nullopt;
}

QDate DiaDaZ(const Resposta& texto, qsizetype posicao)
{
    return texto.Trecho(posicao, 6).Data(u"ddmmyy");
}

} // namespace

Descritores TVEVaECFFiscNET::Tabelas()
{
    return {dados, totais, reducaoZ};
}

QByteArrayList TVEVaECFFiscNET::CamposDaConsulta(const QByteArray& consulta)
{
    // The parts are command, register and optional width. "LeInteiro COO 6" with the value 123
    // gives "000123", while "LeInteiro CRZ", without a width, gives the bare number. Whatever is
    // neither LeTexto nor LeMoeda is read as an integer.
    const QByteArrayList partes = consulta.split(' ');
    const QByteArray& registrador = partes.value(1);
    if (partes[0] == "LeTexto")
        return {LeTexto(registrador)};
    if (partes[0] == "LeMoeda") {
        Novo("LeMoeda").AddParamString("NomeDadoMonetario", registrador);
        return {Centavos(Enviar().Valor("ValorMoeda"))};
    }
    const QByteArray numero = QByteArray::number(LeInteiro(registrador));
    return {partes.size() > 2 ? numero.rightJustified(partes[2].toInt(), '0', true) : numero};
}

QString TVEVaECFFiscNET::LerDado(Dado dado)
{
    // These two come from the driver's own members and send nothing to the printer; the other
    // values are left to the base class.
    switch (dado) {
    case Dado::SubModeloECF: return modelo_;
    case Dado::PAF: return PAF_;
    default: return TVEVaECFClass::LerDado(dado);
    }
}

TVEVaECFEstado TVEVaECFFiscNET::Estado()
{
    if (!ativo_)
        return estado_ = estNaoInicializada;
    // Set before the query, so that a read that throws leaves the state unknown instead of the one
    // from the previous call.
    estado_ = estDesconhecido;
    estado_ = EstadoFiscal(LeInteiro("EstadoFiscal"));
    // emPagamento_ is the driver's own record of the payment phase, and it turns a sale the
    // printer still reports as 2 into estPagamento.
    if (estado_ == estVenda && emPagamento_)
        estado_ = estPagamento;
    // The indicators cost a second command, so they are read only when the first answer is free or
    // unknown. Bit 32 is tested before bit 128: a value of 160 carries both and gives
    // estBloqueada.
    if (estado_ == estDesconhecido || estado_ == estLivre) {
        const qint64 indicadores = LeInteiro("Indicadores");
        if (indicadores & 32)
            estado_ = estBloqueada;
        else if (indicadores & 128)
            estado_ = estRequerZ;
    }
    return estado_;
}

TotalGeral TVEVaECFFiscNET::GrandeTotal()
{
    // Read here and not through the table of totals because the result is a TotalGeral, a type of
    // its own, and not a Currency.
    Novo("LeMoeda").AddParamString("NomeDadoMonetario", "GT");
    return Resposta(Centavos(Enviar().Valor("ValorMoeda"))).GrandeTotal();
}

int TVEVaECFFiscNET::NumUltItem()
{
    return int(LeInteiro("ContadorDocUltimoItemVendido"));
}

bool TVEVaECFFiscNET::FirmwareAntigo()
{
    // The version must match in full. DataHora, PoucoPapel and HorarioVerao ask for it only after
    // a read has failed, so the normal path pays no extra command.
    return LerDado(Dado::NumVersao) == "01.00.01";
}

QDateTime TVEVaECFFiscNET::LeData(const QByteArray& registrador)
{
    // The register holds only a day, so the result is the start of that day; LeHora then takes the
    // date from it and puts the time in.
    Novo("LeData").AddParamString("NomeData", registrador);
    return Resposta(Enviar().Valor("ValorData")).Data(u"dd/mm/yyyy").startOfDay();
}

QDateTime TVEVaECFFiscNET::LeHora(const QByteArray& registrador, const QDateTime& dia)
{
    Novo("LeHora").AddParamString("NomeHora", registrador);
    const Resposta hora(Enviar().Valor("ValorHora"));
    // Trecho counts from 1, so 1, 4 and 7 are the hours, minutes and seconds of a text such as
    // "14:05:09", and the separators are skipped.
    return {dia.date(), QTime(int(hora.Trecho(1, 2).Inteiro()), int(hora.Trecho(4, 2).Inteiro()),
                              int(hora.Trecho(7, 2).Inteiro()))};
}

QDateTime TVEVaECFFiscNET::DataHora()
{
    // The date is read outside the try, so its failure reaches the caller on every firmware. Only
    // the time has a substitute, the clock of the driver, and only on the old version.
    const QDateTime dia = LeData("Data");
    try {
        return LeHora("Hora", dia);
    } catch (const EVEVaECFErro&) {
        if (!FirmwareAntigo())
            throw;
        return {dia.date(), relogio_.Agora().time()};
    }
}

QDateTime TVEVaECFFiscNET::DataMovimento()
{
    // A day that is open or already closed has an opening date, and that is the date of the
    // movement. With neither indicator set, the printer's current date is used.
    const bool aberto = LeIndicador("DiaAberto", "ValorTextoIndicador");
    const bool fechado = LeIndicador("DiaFechado", "ValorTextoIndicador");
    return LeData(aberto || fechado ? "DataAbertura" : "Data");
}

QDateTime TVEVaECFFiscNET::DataHoraUltimaReducaoZ()
{
    // The trip through toInt drops the padding that the table adds: "000123" becomes 123 and the
    // register is DataReducao[123].
    const QByteArray n = QByteArray::number(LerDado(Dado::NumCRZ).toInt());
    const QDateTime dia = LeData("DataReducao[" + n + "]");
    try {
        return LeHora("HoraReducao[" + n + "]", dia);
    } catch (const EVEVaECFErro& erro) {
        // Refusal 11000 on the time alone still leaves a good date, which is returned at the start
        // of the day. Other errors go on to the caller.
        if (!Recusou(erro, "11000"))
            throw;
        return dia;
    }
}

TVEVaECFTipoDocumento TVEVaECFFiscNET::TipoUltimoDocumento()
{
    const qint64 numero = LeInteiro("TipoUltimoDocEmitido");
    // Zero, negative numbers and numbers past the end of the table give docNenhum, so the index
    // stays within bounds.
    return numero > 0 && numero < std::ssize(documentosPorNumero) ? documentosPorNumero[numero] : docNenhum;
}

bool TVEVaECFFiscNET::GavetaAberta()
{
    return LeIndicador("SensorGaveta");
}

bool TVEVaECFFiscNET::PoucoPapel()
{
    try {
        return LeIndicador("SensorPoucoPapel");
    } catch (const EVEVaECFErro&) {
        // Inside the handler the bare throw passes on the original error. Only the old firmware
        // turns the failure into "no".
        if (!FirmwareAntigo())
            throw;
        return false;
    }
}

bool TVEVaECFFiscNET::HorarioVerao()
{
    try {
        return LeIndicador("HorarioVerao");
    } catch (const EVEVaECFErro&) {
        if (!FirmwareAntigo())
            throw;
        return false;
    }
}

bool TVEVaECFFiscNET::ChequePronto()
{
    return LeIndicador("SensorCheque");
}

bool TVEVaECFFiscNET::Arredonda()
{
    // A negative value means not read yet, so the register is queried once and then remembered.
    // When the printer does not know the register, 1 is stored, which answers false from then on
    // without another query. Other errors leave the value negative, and the next call asks again.
    if (arredonda_ < 0) {
        try {
            arredonda_ = int(LeInteiro("Arredondamento"));
        } catch (const EVEVaECFErro& erro) {
            if (!Recusou(erro, "ErroProtNomeRegistrador"))
                throw;
            arredonda_ = 1;
        }
    }
    return arredonda_ == 0 || arredonda_ == 2;
}

bool TVEVaECFFiscNET::ParamDescontoISSQN()
{
    try {
        // Only the exact value 15 counts as permitted, and a printer without the register answers
        // false. Unlike Arredonda, nothing is remembered, so each call queries the printer.
        return LeInteiro("PermiteISS") == 15;
    } catch (const EVEVaECFErro& erro) {
        if (!Recusou(erro, "ErroProtNomeRegistrador"))
            throw;
        return false;
    }
}

QString TVEVaECFFiscNET::DadosUltimaReducaoZ()
{
    PreparaDadosReducaoZ();
    // These two calls are made for the lists they leave in aliquotas_ and comprovantesNaoFiscais_,
    // which are dereferenced below; their results are not used.
    Aliquotas();
    ComprovantesNaoFiscais();
    Z& z = DadosReducaoZClass;

    // The number is assigned only when the read completes, so a failed counter stays empty instead
    // of becoming 0.
    const auto contador = [&](Dado dado) -> std::optional<int> {
        std::optional<int> numero;
        Tentar([&] { numero = LerDado(dado).toInt(); });
        return numero;
    };
    z.CRZ = contador(Dado::NumCRZ);
    z.CRO = contador(Dado::NumCRO);
    Tentar([&] { z.DataHoraEmissao = DataHoraUltimaReducaoZ(); });
    // This must follow the CRZ, whose number is part of the register name: 57 asks for
    // VendaBrutaReducao[57]. Without a CRZ the index is -1.
    Tentar([&] {
        Novo("LeMoeda").AddParamString("NomeDadoMonetario",
                                       "VendaBrutaReducao[" + QByteArray::number(z.CRZ.value_or(-1)) + "]");
        z.ValorVendaBruta = Resposta(Centavos(Enviar().Valor("ValorMoeda"))).Valor();
    });

    const QByteArray bytes = LeTexto("DadosUltimaReducaoZ");
    const Resposta texto(bytes);
    const qsizetype tamanho = bytes.size();
    // The field is left untouched unless all its characters are digits. Eighteen digits fit in the
    // unsigned 64-bit number.
    const auto grandeTotal = [&] {
        const QByteArray digitos = texto.Trecho(3, 18).Bytes().trimmed();
        if (!digitos.isEmpty() && std::ranges::all_of(digitos, [](char c) { return c >= '0' && c <= '9'; }))
            z.ValorGrandeTotal = TotalGeral::DeCentavos(digitos.toULongLong());
    };
    // The rate is taken by value, so the total goes into a copy and the list in aliquotas_ keeps
    // its own. A missing total counts as zero.
    const auto comTotal = [](TVEVaECFAliquota aliquota, std::optional<Currency> total) {
        aliquota.Total = total.value_or(Currency());
        return aliquota;
    };

    grandeTotal();
    z.CancelamentoICMS = ValorDaZ(texto, 21, 14);
    z.DescontoICMS = ValorDaZ(texto, 35, 14);
    // The trimmed length chooses between two layouts with different positions. This one ends with
    // the six characters of the date at 463, that is, at 468. Its gross sale and, when valid, its
    // date replace those read from the registers above.
    if (bytes.trimmed().size() == 468) {
        z.AcrescimoICMS = ValorDaZ(texto, 63, 14);
        z.ValorVendaBruta = ValorDaZ(texto, 77, 14);
        // In this layout the totals follow the order of the list: the third rate, i = 2, is read
        // at 155 + 28 = 183.
        for (qsizetype i = 0; i < std::ssize(*aliquotas_); ++i)
            z.AdicionaAliquota(comTotal((*aliquotas_)[i], ValorDaZ(texto, 155 + 14 * i, 14)));
        z.SubstituicaoTributariaICMS = ValorDaZ(texto, 395, 14);
        z.IsentoICMS = ValorDaZ(texto, 409, 14);
        z.NaoTributadoICMS = ValorDaZ(texto, 423, 14);
        z.COO = InteiroDaZ(texto, 451, 6);
        if (const QDate dia = DiaDaZ(texto, 463); dia.isValid()) {
            z.DataHoraEmissao = dia.startOfDay();
            z.DataDoMovimento = dia;
        }
        // The net sale needs a gross one, while a missing discount or cancellation counts as zero:
        // 1000.00 less 50.00 and 20.00 gives 930.00.
        if (z.ValorVendaBruta)
            z.VendaLiquida =
                *z.ValorVendaBruta - z.DescontoICMS.value_or(Currency()) - z.CancelamentoICMS.value_or(Currency());
        z.TotalISSQN = Currency();
    } else {
        for (qsizetype i = 0; i < std::ssize(*aliquotas_); ++i) {
            const TVEVaECFAliquota& aliquota = (*aliquotas_)[i];
            bool numero = false;
            // Here the rate's own index chooses the slot, and the place in the list serves only
            // when the index is not a number. Index "03" is read at 113 + 42 = 155. The 16 slots
            // end where the field at 337 begins, so a slot outside 0 to 15 gets a zero total
            // instead of another field's digits.
            const int codigo = aliquota.Indice.trimmed().toInt(&numero);
            const int slot = numero ? codigo : int(i);
            z.AdicionaAliquota(
                comTotal(aliquota, slot >= 0 && slot < 16 ? ValorDaZ(texto, 113 + 14 * slot, 14) : std::nullopt));
        }
        z.SubstituicaoTributariaICMS = ValorDaZ(texto, 337, 14);
        z.IsentoICMS = ValorDaZ(texto, 351, 14);
        z.NaoTributadoICMS = ValorDaZ(texto, 365, 14);
        // There is room for nine: the totals from 407 end at 533, where the four-digit counters
        // begin and run up to 569. Receipts past the ninth are left out.
        for (qsizetype i = 0; i < std::min<qsizetype>(std::ssize(*comprovantesNaoFiscais_), 9); ++i) {
            TVEVaECFComprovanteNaoFiscal comprovante = (*comprovantesNaoFiscais_)[i];
            comprovante.Total = ValorDaZ(texto, 407 + 14 * i, 14).value_or(Currency());
            comprovante.Contador = InteiroDaZ(texto, 533 + 4 * i, 4).value_or(0);
            z.TotalizadoresNaoFiscais.push_back(comprovante);
        }
        // The tail of the record may be absent, so these fields depend on the untrimmed length,
        // and a shorter answer leaves them as they were.
        if (tamanho > 569)
            z.COO = InteiroDaZ(texto, 569, 6).value_or(0);
        if (tamanho > 587)
            z.DataDoMovimento = DiaDaZ(texto, 583);
        if (tamanho > 589)
            z.AcrescimoICMS = ValorDaZ(texto, 589, 14);
    }
    z.CalculaValoresVirtuais();
    return z.MontaDadosReducaoZ();
}

} // namespace velvora::ecf
