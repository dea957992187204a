// HSBC's CNAB 400: the remittance of registered ("CSB") titles and the return of both collections.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/hsbc.h"
#include "boleto/bancos/motivos_bradesco.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab400.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Writes one record "1" for a registered title and reads returns of both collections. The account
// block is shared by header and detail, and positions 206-218 have a function of their own because
// their content depends on the command and the first instruction. In a return, the header's text
// tells the two collections apart, and that answer travels down to LerDetalhe400, since number,
// reference and credit date stand elsewhere in each. Unless the issuer is to be copied, the file
// must match it before its data are replaced.
constexpr Especie especies[] = {{u"DP", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"RC", "05"},
                                {u"DS", "10"}, {u"SD", "08"}, {u"CE", "09"}, {u"PD", "98"}};

constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "01"}, {pJuridica, "02"}, {pOutras, "99"}};

constexpr CampoDeRetorno camposDoDetalhe[] = {
    {111, 116, &TVEVaTitulo::DataOcorrencia},       {117, 126, &TVEVaTitulo::NumeroDocumento},
    {147, 152, &TVEVaTitulo::Vencimento},           {153, 165, &TVEVaTitulo::ValorDocumento},
    {176, 188, &TVEVaTitulo::ValorDespesaCobranca}, {228, 240, &TVEVaTitulo::ValorAbatimento},
    {241, 253, &TVEVaTitulo::ValorDesconto},        {254, 266, &TVEVaTitulo::ValorRecebido},
    {267, 279, &TVEVaTitulo::ValorMoraJuros},
};

QString Agencia(const TVEVaCedente& cedente)
{
    return AjustarZeros(SomenteNumeros(cedente.Agencia()), 4);
}

// Account and digit are joined before the padding: 12345 and 67 give "1234567". The last two of
// the seven are thus the digit only while ContaDigito has two characters.
QString Conta(const TVEVaCedente& cedente)
{
    return AjustarZeros(SomenteNumeros(cedente.Conta()) + cedente.ContaDigito, 7);
}

// Agency, "55", agency and account, as header and detail both carry them.
void EscreverConta(Registro& registro, int de, const TVEVaCedente& cedente, const Remessa& remessa)
{
    // 1 + 4 + 2 + 4 + 7 = 18 positions. In the header the block runs from 27 to 44, with the
    // agency at 28-31 and the account from 38, where LerRetorno400 looks for them again; in the
    // detail it runs from 18 to 35.
    const QString& agencia = remessa.UmaVez<Agencia>(cedente);
    registro.Literal(de, "0")
        .Literal(de + 1, agencia)
        .Literal(de + 5, "55")
        .Literal(de + 7, agencia)
        .Literal(de + 11, remessa.UmaVez<Conta>(cedente));
}

QString CodigoDaEspecie(const QString& especie)
{
    const QString aparada = especie.trimmed();
    for (const auto& [sigla, codigo] : especies) {
        if (sigla == aparada)
            return codigo;
    }
    // A species the table lacks goes out as it stands, without its outer blanks, so a title may
    // also carry the code itself, such as "10".
    return aparada;
}

// Positions 206-218: the abatement of a command that grants or cancels one, else what the first instruction
// asks of the fine. A fine without a start of its own starts on the due date.
void EscreverSegundaInstrucao(Registro& detalhe, const TVEVaTitulo& titulo, QLatin1StringView movimento)
{
    const QString instrucao = titulo.Instrucao1.trimmed();
    const bool multa = titulo.PercentualMulta > 0;
    const QDate inicio = titulo.DataMoraJuros.isValid() ? titulo.DataMoraJuros : titulo.Vencimento;
    const qint64 dias = inicio.daysTo(titulo.Vencimento);
    // A fine of 2 percent on 500.00 is 10.00. Instructions "22" and "24" carry this amount, the
    // others the percentage.
    const Currency valorDaMulta = titulo.ValorDocumento * (titulo.PercentualMulta / 100);
    // The first branch that fits wins: under "04" or "05" an abatement takes the positions and the
    // fine is left out. Without an abatement those commands go on to the instructions, and with no
    // fine either the field is zeros.
    if ((movimento == "04" || movimento == "05") && titulo.ValorAbatimento > 0)
        detalhe.Valor(206, 218, titulo.ValorAbatimento, "abatimento");
    else if ((instrucao == "15" || instrucao == "16") && multa)
        detalhe.Data(206, 211, inicio).Valor(212, 215, titulo.PercentualMulta, "multa");
    else if (instrucao == "22" && multa)
        detalhe.Valor(206, 215, valorDaMulta, "multa").Numero(216, 218, dias, "dias da multa");
    else if (instrucao == "24" && multa)
        detalhe.Valor(206, 215, valorDaMulta, "multa").Literal(216, "000");
    else if ((instrucao == "73" || instrucao == "74") && multa)
        detalhe.Valor(212, 215, titulo.PercentualMulta, "multa").Numero(216, 218, dias, "dias da multa");
    else
        detalhe.Zeros(206, 218);
}

} // namespace

void TVEVaBancoHSBC::GerarRegistroHeader400(Remessa& remessa) const
{
    Registro registro = CabecalhoDeRemessa400(*this, remessa);
    EscreverConta(registro, 27, Cedente(), remessa);
    registro.Literal(101, "01600BPI").Literal(111, "LANCV08");
    remessa.AdicionarNumerado(registro.EmMaiusculas());
}

void TVEVaBancoHSBC::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    // The unregistered collection's number and its three characters do not fit the detail's 11 positions.
    if (!CobrancaRegistradaHSBC(titulo.Carteira()))
        throw ErroDeCampo(QString("a carteira \"%1\" não é de cobrança registrada (CSB): o HSBC só a aceita em "
                                  "remessa.")
                              .arg(titulo.Carteira()));
    const TVEVaCedente& cedente = Cedente();
    const TVEVaSacado& sacado = titulo.Sacado;
    // A command the table lacks is sent as "01". EscreverSegundaInstrucao looks at this result,
    // not at the title's own occurrence, for "04" and "05".
    const QLatin1StringView movimento(CodigoDe(comandosDoEstiloBradesco, titulo.OcorrenciaOriginal.Tipo, "01"));
    // The title's one discount is written three times, with the same date and amount: at 74-90,
    // 91-107 and 174-192.
    const QDate desconto = DesdeDoisMil(titulo.DataDesconto);
    Registro detalhe(400);
    detalhe.Literal(1, "102").Digitos(4, 17, cedente.DigitosDoCNPJCPF());
    EscreverConta(detalhe, 18, cedente, remessa);
    // MontarCampoNossoNumero gives ten digits and a check digit for a registered title, which is
    // the eleven positions of 63-73.
    detalhe.Texto(38, 62, titulo.SeuNumero)
        .Exato(63, 73, SomenteNumeros(MontarCampoNossoNumero(titulo)), "nosso número")
        .DataOuZeros(74, 79, desconto)
        .Valor(80, 90, titulo.ValorDesconto, "desconto")
        .DataOuZeros(91, 96, desconto)
        .Valor(97, 107, titulo.ValorDesconto, "desconto")
        .Literal(108, "1")
        .Literal(109, movimento)
        .Texto(111, 120, titulo.NumeroDocumento)
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Literal(140, "39900000")
        .Texto(148, 149, CodigoDaEspecie(titulo.Especie()))
        .Literal(150, "N")
        .Data(151, 156, titulo.DataDocumento)
        .Texto(157, 158, AjustarZeros(titulo.Instrucao1, 2))
        .Texto(159, 160, AjustarZeros(titulo.Instrucao2, 2))
        .Valor(161, 173, titulo.ValorMoraJuros, "juros de mora")
        .DataOuZeros(174, 179, desconto)
        .Valor(180, 192, titulo.ValorDesconto, "desconto")
        .Valor(193, 205, titulo.ValorIOF, "IOF");
    // Fills the gap between the IOF, which ends at 205, and the payer's data.
    EscreverSegundaInstrucao(detalhe, titulo, movimento);
    EscreverSacado400(detalhe, sacado,
                      {.tipo = CodigoDe(pessoas, sacado.Pessoa),
                       .endereco = {AjustarDireita(sacado.Logradouro + sacado.Numero + sacado.Complemento, 38)}})
        .Texto(315, 326, sacado.Bairro)
        .Digitos(327, 334, sacado.CEP)
        .Texto(335, 349, sacado.Cidade)
        .Texto(350, 351, sacado.UF)
        .Texto(352, 390, sacado.SacadoAvalista.NomeAvalista)
        .Literal(391, cedente.ResponEmissao == tbCliEmite ? " " : "S")
        .Literal(394, "9");
    // Calendar days: due on the 10th with protest on the 15th gives 5. The field has two
    // positions, and without a protest date this step writes nothing there.
    if (titulo.DataProtesto.isValid())
        detalhe.Numero(392, 393, titulo.Vencimento.daysTo(titulo.DataProtesto), "dias de protesto");
    remessa.AdicionarNumerado(detalhe.EmMaiusculas());
}

void TVEVaBancoHSBC::LerRetorno400(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    LerCabecalho400(retorno, 389, 393);
    // Decides the layout for the rest of the file: where a title's number and SeuNumero stand, and
    // whether a credit date comes once from the header or title by title.
    const bool cnr = cabecalho.Aparado(12, 26) == "COBRANCA CNR";
    if (!cnr)
        retorno.DataCreditoLanc = cabecalho.Data(120, 125);
    const QString codigo = cabecalho.Texto(109, 119);
    const QString agencia = cabecalho.Aparado(28, 31);
    const QString conta = cabecalho.Aparado(38, 42);

    // A file of header and trailer alone has two lines, so index 1 is taken for a detail only from
    // three lines up.
    const bool temDetalhe = retorno.Linhas().size() > 2;
    // The type is also the count of digits: 11 of them stand at 7-17, 14 take all of 4-17. Another
    // type, or no detail, leaves the document empty, and then it is neither checked nor copied.
    const qint64 inscricao = temDetalhe ? retorno.Linhas()[1].Inteiro(2, 3) : 0;
    const QString documento = inscricao == 11   ? retorno.Linhas()[1].Texto(7, 17)
                              : inscricao == 14 ? retorno.Linhas()[1].Texto(4, 17)
                                                : QString();
    if (!retorno.CopiaCedente()) {
        const QString doCedente = SomenteNumeros(Cedente().CodigoCedente);
        const QString nossaAgencia = SomenteNumeros(Cedente().Agencia());
        if (!documento.isEmpty())
            retorno.ExigirInscricao(documento);
        // Compared as numbers, so leading zeros do not count: "00001234567" matches 1234567. A
        // code unreadable in the file becomes -1 and one missing from the issuer 0, so two missing
        // codes do not match. Agency and account below follow the same rule.
        if (LerInteiro(codigo).value_or(-1) != LerInteiro(doCedente).value_or(0))
            throw ErroDeBoleto("Cedente do arquivo inválido\r\rInformado = " + doCedente + "\rEsperado = " + codigo);
        if (LerInteiro(agencia).value_or(-1) != LerInteiro(nossaAgencia).value_or(0))
            throw ErroDeBoleto("Agencia do arquivo inválido\r\rInformado = " + nossaAgencia +
                               "\rEsperado = " + agencia);
        const qint64 nossaConta = LerInteiro(Cedente().Conta()).value_or(0);
        if (LerInteiro(conta).value_or(-1) != nossaConta)
            throw ErroDeBoleto(QString("Conta do arquivo inválido\r\rInformado = %1\rEsperado = %2")
                                   .arg(nossaConta)
                                   .arg(LerInteiro(conta).value_or(0)));
    }
    // The issuer is changed from here on, after the checks, so a file that fails one of them
    // raises before its name and account are taken.
    TVEVaCedente& cedente = retorno.Cedente();
    cedente.Nome = cabecalho.Aparado(47, 76);
    // Type 11 alone gives pFisica; 14, another number or a file without details gives pJuridica.
    // The type is set for both collections, while the document is copied for the registered one
    // only.
    const TVEVaPessoa tipo = inscricao == 11 ? pFisica : pJuridica;
    if (!cnr && !documento.isEmpty())
        retorno.CopiarInscricao(tipo, documento);
    cedente.TipoInscricao = tipo;
    cedente.SetAgencia(agencia);
    cedente.SetConta(conta);
    cedente.AgenciaDigito.clear();
    // Positions 43-44 are the last two of the seven characters that Conta writes. The account
    // block has no place for a digit of the agency, so that member is cleared.
    cedente.ContaDigito = cabecalho.Aparado(43, 44);
    retorno.LerDetalhes("1", [&](const auto& linha, auto& titulo) { LerDetalhe400(retorno, linha, titulo, cnr); });
}

void TVEVaBancoHSBC::LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo,
                                   bool cnr) const
{
    linha.Preencher(titulo, camposDoDetalhe);
    // In a CNR file the reference is the six positions 117-122, which the table has also read into
    // NumeroDocumento as part of 117-126.
    titulo.SeuNumero = cnr ? linha.Texto(117, 122) : linha.Texto(38, 62);
    const int ocorrencia = int(linha.Inteiro(109, 110));
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
    LerMotivosDoEstiloBradesco(retorno, linha, titulo, ocorrencia);
    // The remittance writes "1" at this same position, a spelling that CobrancaRegistradaHSBC
    // knows, as CobrancaNaoRegistradaHSBC knows "2".
    titulo.SetCarteira(linha.Texto(108, 108));
    // A field of at most 13 digits, which any portfolio may come back with.
    titulo.SetNossoNumeroSemLimite(cnr ? linha.Texto(63, 75) : linha.Texto(127, 137));
    // Zeros at 83-88 leave DataCredito as it was. In a file of the other kind the date is not
    // looked for here, as the header has given DataCreditoLanc for the whole file.
    if (cnr && linha.Inteiro(83, 88) != 0)
        titulo.DataCredito = linha.Data(83, 88);
}

} // namespace velvora::boleto
