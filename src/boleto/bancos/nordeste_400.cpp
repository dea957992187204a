// Banco do Nordeste's CNAB 400: the remittance, and the return, whose reasons are flags in fixed columns.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/motivos_bradesco.h"
#include "boleto/bancos/nordeste.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab400.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Writes the remittance's header and details, and reads a return back into the issuer and its
// titles. Both directions share one layout for the account, built by AgenciaEConta and read at the
// same columns of the return's header. On reading, the header comes first, then the issuer's
// identity is checked or copied, and last each detail goes to LerDetalhe400. There the occurrence
// must be known before the reason flags are read, because a settled title uses some of their
// columns for its credit date.
constexpr Especie especies[] = {{u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"},
                                {u"CS", "04"}, {u"ND", "11"}, {u"DS", "12"}};

constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "01"}, {pJuridica, "02"}, {pOutras, "99"}};

// The same columns as camposDoDetalheDoEstiloBradesco, less its fields at 280-292 and 296-301. In
// this bank's return those columns belong to the reason flags, so the shared table would read
// flags as an amount and a date; LerDetalhe400 takes the credit date by itself.
constexpr CampoDeRetorno camposDoDetalhe[] = {
    {38, 62, &TVEVaTitulo::SeuNumero},
    {117, 126, &TVEVaTitulo::NumeroDocumento},
    {111, 116, &TVEVaTitulo::DataOcorrencia},
    {147, 152, &TVEVaTitulo::Vencimento},
    {153, 165, &TVEVaTitulo::ValorDocumento},
    {176, 188, &TVEVaTitulo::ValorDespesaCobranca},
    {189, 201, &TVEVaTitulo::ValorOutrasDespesas},
    {215, 227, &TVEVaTitulo::ValorIOF},
    {228, 240, &TVEVaTitulo::ValorAbatimento},
    {241, 253, &TVEVaTitulo::ValorDesconto},
    {254, 266, &TVEVaTitulo::ValorRecebido},
    {267, 279, &TVEVaTitulo::ValorMoraJuros},
};

// The flags of columns 280 to 356, in order.
constexpr const char* motivosPorColuna[] = {
    "01-Falta valor do IOC.",
    "02-Não permite desconto/ abatimento.",
    "03-Código do serviço inválido",
    "04-Novo vencimento igual/ menor que o da entrada.",
    "05-Novo vencimento igual ao do Título.",
    "06-Espécie Documento Inválida.",
    "07-Espécie Documento Inexistente.",
    "08-Tipo Operação Inválida.",
    "09-Tipo Operação Inexistente.",
    "10-Contrato Proibido para esta Carteira.",
    "11-Falta Número do Contrato.",
    "12-Proibido Informar Tipo de Conta.",
    "13-Tipo de Conta do Contrato Inexistente.",
    "14-Dígito de Contrato não confere.",
    "15-Contrato Inexistente.",
    "16-Data de Emissão Inválida.",
    "17-Falta Valor do Título.",
    "18-Vencimento Inválido.",
    "19-Data Vencimento Anterior a Emissão.",
    "20-Falta Vencimento Desconto.",
    "21-Data Desconto Inválida.",
    "22-Data Desconto Posterior ao Vencimento.",
    "23-Falta Valor Desconto.",
    "24-Falta Mora-1-Dia.",
    "25-Banco/Agência Cobrador Inexistente.",
    "26-BCO/AGE Cobrador não Cadastrado.",
    "27-Código Pessoa Inválido.",
    "28-Falta CEP, Banco e Agência Cobrador.",
    "29-Falta Nome Sacado.",
    "30-Falta Endereço.",
    "31-Falta Cidade.",
    "32-Falta Estado.",
    "33-Estado Inválido.",
    "34-Falta CPF/ CGC do Sacado.",
    "35-Falta numeração - Bloquete emitido.",
    "36-Título Pré-Numerado já Existente.",
    "37-Dígito do Título Não Confere.",
    "38-Proibido Protestar.",
    "39-Proibido título pré-numerado p/ Correspondente.",
    "40-Dígito Cliente/ Contrato com Erro.",
    "41-Dígito Nosso Número com Erro.",
    "42-Título Inexistente.",
    "43-Título Liquidado.",
    "44-Título Não Pode Ser Baixado.",
    "45-Valor Nominal Incorreto.",
    "46-Proibido Taxa – Multa p/ Correspondente.",
    "47-Falta Tipo de Conta do Contrato.",
    "48-Tipo de Conta Inexistente.",
    "49-Dígito Contrato Não Confere.",
    "50-Dígito do Título Não Confere.",
    "51-Título Inexistente ou Liquidado.",
    "52-Valor Abatimento Inválido.",
    "53-Data Vencimento Inválida.",
    "54-Estado Inválido.",
    "55-Falta Tipo de Pessoa P/ Alteração de CGC/ CPF.",
    "56-CPF/ CGC com Erro.",
    "57-Data Emissão Inválida.",
    "58-Data Vencimento Desconto Inválida.",
    "59-Aceite Inválido para Espécie Documento.",
    "60-Não Aceite Inválido para Espécie Documento.",
    "61-Banco/ Agência Cobrador Inválido.",
    "62-Limite Operacional Não Cadastrado.",
    "63-Título já em situação de protesto.",
    "64-Proibido alterar vencimento título descontado.",
    "65-Proibido informar nosso número p/ cod. carteira.",
    "66-Falta vencimento desconto-2.",
    "67-Data desconto-2 inválida.",
    "68-Data desconto-2 posterior ao vencimento.",
    "69-Falta valor desconto-2.",
    "70-Data vencimento desconto-2 inválida.",
    "71-IOC maior que valor do título.",
    "72-CEP não pertence ao Estado.",
    "73-Seu número já existente.",
    "74-Moeda Inválida para o tipo de Operação.",
    "75-Moeda inexistente.",
    "76-Nosso número/ dígito com erro.",
    "77-Dias vencidos superior ao prazo de devolução.",
};
// An entry's place in motivosPorColuna gives its column, so the 77 entries cover 280 to 356. An
// entry inserted or removed in the middle would shift the meaning of all the columns after it.
constexpr int primeiraColuna = 280;
// Of a settled title, these columns hold the day of the credit.
constexpr int dataDoCreditoDe = 296, dataDoCreditoAte = 301;

QString Conta(const TVEVaCedente& cedente)
{
    return AjustarZeros(SomenteNumeros(cedente.Conta()), 7);
}

// Accepts either an abbreviation or a code: "DM" becomes "01", while text that the table lacks,
// such as "01" itself, comes back trimmed but otherwise unchanged.
QString CodigoDaEspecie(const QString& especie)
{
    const QString aparada = especie.trimmed();
    for (const auto& [sigla, codigo] : especies) {
        if (sigla == aparada)
            return codigo;
    }
    return aparada;
}

// The agency, "00", the account and its digit, 18 to 31 of a detail.
QString AgenciaEConta(const TVEVaCedente& cedente)
{
    // The widths 4 + 2 + 7 + 1 make 14 characters, which fill 18-31 of a detail and 27-40 of the
    // header. LerRetorno400 relies on the same widths: agency at 27-30, account at 33-39, digit at
    // 40.
    return AjustarZeros(SomenteNumeros(cedente.Agencia()), 4) + "00" + Conta(cedente) +
           AjustarZeros(cedente.ContaDigito, 1);
}

// The character at 108 follows from the issuer's settings, not from the title's own portfolio. A
// simple title gives "1" when the bank issues the slip and "4" otherwise, a linked one "2" or "5";
// any other kind gives "I", whoever issues it.
const char* CaracterDaCarteira(const TVEVaCedente& cedente)
{
    const bool bancoEmite = cedente.ResponEmissao == tbBancoEmite;
    if (cedente.CaracTitulo == tcSimples)
        return bancoEmite ? "1" : "4";
    if (cedente.CaracTitulo == tcVinculada)
        return bancoEmite ? "2" : "5";
    return "I";
}

void EscreverInstrucoes(Registro& detalhe, const TVEVaTitulo& titulo, QLatin1StringView movimento)
{
    // A protest date takes precedence over the command and over the title's own instructions. It
    // must fall after the due date, so the count is at least one day: due on the 10th with protest
    // on the 15th writes "06" and "05". A date on or before the due date is ignored, and the next
    // branches decide.
    if (titulo.DataProtesto.isValid() && titulo.DataProtesto > titulo.Vencimento)
        detalhe.Literal(157, "06").Numero(159, 160, titulo.Vencimento.daysTo(titulo.DataProtesto), "dias de protesto");
    else if (movimento == "31")
        detalhe.Literal(157, "9999");
    else
        detalhe.Literal(157,
                        AjustarZeros(titulo.Instrucao1.trimmed(), 2) + AjustarZeros(titulo.Instrucao2.trimmed(), 2));
}

} // namespace

QString TVEVaBancoNordeste::MotivoRejeicaoColuna(int coluna)
{
    const int indice = coluna - primeiraColuna;
    // Column 280 is index 0 and 356 is index 76; 279 and 357 fall outside and give an empty text
    // instead of reading past the array.
    if (indice < 0 || indice >= int(std::size(motivosPorColuna)))
        return {};
    return motivosPorColuna[indice];
}

void TVEVaBancoNordeste::GerarRegistroHeader400(Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    Registro registro = CabecalhoDeRemessa400(*this, remessa);
    registro.Literal(27, AgenciaEConta(cedente));
    remessa.AdicionarNumerado(registro.EmMaiusculas());
}

void TVEVaBancoNordeste::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const TVEVaSacado& sacado = titulo.Sacado;
    // Held as a view so that EscreverInstrucoes compares it with "31" by its characters, not by
    // pointer. The view owns nothing, which is enough for codes that are string literals.
    const QLatin1StringView movimento(CodigoDe(comandosDoEstiloBradesco, titulo.OcorrenciaOriginal.Tipo, "01"));
    const QDate desconto = DesdeDoisMil(titulo.DataDesconto);
    Registro detalhe(400);
    detalhe.Literal(1, "1")
        .Literal(18, remessa.UmaVez<AgenciaEConta>(cedente))
        .Numero(32, 33, Escalar(titulo.PercentualMulta, 0), "multa")
        .Texto(38, 62, titulo.SeuNumero)
        .Exato(63, 70, titulo.NossoNumero() + CalcularDigitoVerificador(titulo), "nosso número")
        .Zeros(71, 86)
        .Valor(87, 99, titulo.ValorDesconto, "desconto")
        .Literal(108, CaracterDaCarteira(cedente))
        .Literal(109, movimento)
        .Texto(111, 120, titulo.NumeroDocumento)
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Zeros(140, 146)
        .Texto(148, 149, CodigoDaEspecie(titulo.Especie()))
        .Literal(150, "N")
        .Data(151, 156, titulo.DataDocumento);
    EscreverInstrucoes(detalhe, titulo, movimento);
    EscreverValores400(detalhe, titulo, desconto);
    EscreverSacado400(detalhe, sacado,
                      {.tipo = CodigoDe(pessoas, sacado.Pessoa), .endereco = {sacado.Logradouro, u" ", sacado.Numero}})
        .Texto(315, 326, sacado.Complemento)
        .Digitos(327, 334, sacado.CEP)
        .Texto(335, 349, sacado.Cidade)
        .Texto(350, 351, sacado.UF)
        .Texto(352, 391, titulo.Mensagem.value(0))
        .Literal(392, "990");
    remessa.AdicionarNumerado(detalhe.EmMaiusculas());
}

void TVEVaBancoNordeste::LerRetorno400(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    LerCabecalho400(retorno, 109, 113);
    retorno.DataCreditoLanc = cabecalho.Data(120, 125);
    const QString agencia = cabecalho.Aparado(27, 30);
    const QString conta = cabecalho.Aparado(33, 39);

    // More than two lines means at least one detail between the header and the trailer, so index 1
    // is the first detail. Without one, the inscription type stays 0 and the document empty, and
    // the issuer's registration is neither checked nor copied.
    const bool temDetalhe = retorno.Linhas().size() > 2;
    const qint64 inscricao = temDetalhe ? retorno.Linhas()[1].Inteiro(2, 3) : 0;
    // Type 11 takes the 11 characters at 7-17; the other types take all 14 at 4-17.
    const QString documento = !temDetalhe ? QString() : retorno.Linhas()[1].Texto(inscricao == 11 ? 7 : 4, 17);
    // These checks have to stay above the assignments to the issuer. Once the file's agency and
    // account have been stored there, comparing them with the file would prove nothing.
    if (!retorno.CopiaCedente()) {
        if (temDetalhe)
            retorno.ExigirInscricao(documento);
        retorno.ExigirConta(agencia, conta);
    }
    TVEVaCedente& cedente = retorno.Cedente();
    cedente.Nome = cabecalho.Aparado(47, 76);
    if (inscricao == 1 || inscricao == 11)
        retorno.CopiarInscricao(pFisica, documento);
    else if (inscricao == 2 || inscricao == 14)
        retorno.CopiarInscricao(pJuridica, documento);
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = "0";
    cedente.SetConta(conta);
    cedente.ContaDigito = cabecalho.Texto(40, 40);
    retorno.LerDetalhes("1", [&](const auto& linha, auto& titulo) { LerDetalhe400(linha, titulo); });
}

void TVEVaBancoNordeste::LerDetalhe400(const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoDetalhe);
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(109, 110)));
    const bool liquidado = titulo.OcorrenciaOriginal.Tipo == toRetornoLiquidado;
    // The bounds come from the array's size, so a reason added at its end is read without touching
    // the loop.
    for (int coluna = primeiraColuna; coluna < primeiraColuna + int(std::size(motivosPorColuna)); ++coluna) {
        // Without this skip a credit date would turn into reasons: "150325" has a '1' at 296,
        // which would add "17-Falta Valor do Título." to a title that was paid. The columns on
        // either side are still read as flags.
        if (liquidado && coluna >= dataDoCreditoDe && coluna <= dataDoCreditoAte)
            continue;
        if (linha.Letra(coluna) == '1')
            titulo.DescricaoMotivoRejeicaoComando << MotivoRejeicaoColuna(coluna);
    }
    titulo.SetCarteira(linha.Texto(108, 108));
    // Takes the seven digits alone; the remittance puts the check digit after them, at 70.
    titulo.SetNossoNumero(linha.Texto(63, 69));
    // For titles that are not settled these columns are flags, so no date is read from them. A
    // settled title with zeros there keeps the DataCredito it had.
    if (liquidado && linha.Inteiro(dataDoCreditoDe, dataDoCreditoAte) != 0)
        titulo.DataCredito = linha.Data(dataDoCreditoDe, dataDoCreditoAte);
}

} // namespace velvora::boleto
