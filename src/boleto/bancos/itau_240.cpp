// Itaú's CNAB 240: one batch with segments P and Q for each title, and the return's segments T and U.
#include "base/datas.h"
#include "base/texto.h"
#include "boleto/bancos/itau.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab240.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Writes and reads Itaú's 240-column files. For a remittance, GerarRegistroHeader240 adds the file
// and batch headers, GerarRegistroTransacao240 the segments of one title and
// GerarRegistroTrailler240 the batch and file trailers, so they have to run in that order, the
// second once for each title. Shared helpers start the records, and the code here fills in the
// columns that Itaú wants its own way. For a return, LerRetorno240 handles the header first and
// then hands segment T to LerSegmentoT, with segment U left to the common reader.
constexpr Comando movimentos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaSustarProtesto, "18"},
    {toRemessaCancelarInstrucaoProtesto, "10"},
};

// Positions count from 1 and include both ends. Columns 59-68 fill both SeuNumero and
// NumeroDocumento, so a return gives the two fields the same text.
constexpr CampoDeRetorno camposDoSegmentoT[] = {
    {59, 68, &TVEVaTitulo::SeuNumero},
    {59, 68, &TVEVaTitulo::NumeroDocumento},
    {74, 81, &TVEVaTitulo::Vencimento},
    {82, 96, &TVEVaTitulo::ValorDocumento},
    {199, 213, &TVEVaTitulo::ValorDespesaCobranca},
};

// "0", agency, blank, seven zeros, account, blank and its digit: both headers carry this block, the batch's
// one position further on.
Registro& IdentificarConta(Registro& registro, int de, const TVEVaCedente& cedente)
{
    // With de = 53 the agency lands on 54-57, the zeros on 59-65, the account on 66-70 and the
    // digit on 72; columns 58 and 71 are not written here.
    return registro.Literal(de, "0")
        .Digitos(de + 1, de + 4, cedente.Agencia())
        .Zeros(de + 6, de + 12)
        .Digitos(de + 13, de + 17, cedente.Conta())
        .Texto(de + 19, de + 19, cedente.ContaDigito, '0');
}

void CopiarConta(const LinhaDeRetorno& cabecalho, TVEVaCedente& cedente)
{
    cedente.SetAgencia(cabecalho.Aparado(53, 57));
    cedente.AgenciaDigito = cabecalho.Aparado(58, 58);
    cedente.SetConta(cabecalho.Aparado(59, 70));
    cedente.ContaDigito = cabecalho.Aparado(71, 71);
}

} // namespace

void TVEVaBancoItau::GerarRegistroHeader240(Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    Registro arquivo = CabecalhoDeArquivo240(*this, remessa, cedente.Nome);
    IdentificarConta(arquivo, 53, cedente);
    remessa.Adicionar(arquivo.Literal(152, FormatarHora(remessa.GeradaEm.time(), u"hhnnss"))
                          .Zeros(158, 163)
                          .Literal(164, "040")
                          .Zeros(167, 171)
                          .Zeros(226, 228));
    Registro lote = CabecalhoDoLote240(*this, remessa);
    IdentificarConta(lote.Literal(14, "030"), 54, cedente);
    remessa.Adicionar(lote.Zeros(184, 191).Zeros(200, 207));
}

void TVEVaBancoItau::GerarRegistroTransacao240(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    // A type missing from movimentos, such as a plain registration, goes out as "01". The chained
    // calls below change segmentoP in place, so the later helpers add to the same record.
    Registro segmentoP = remessa.Segmento('P', CodigoDe(movimentos, titulo.OcorrenciaOriginal.Tipo, "01"));
    segmentoP.Literal(18, "0")
        .Digitos(19, 22, cedente.Agencia())
        .Zeros(24, 30)
        .Digitos(31, 35, cedente.Conta())
        .Texto(37, 37, cedente.ContaDigito)
        .Texto(38, 40, titulo.Carteira())
        .ComZeros(41, 48, titulo.NossoNumero())
        .Literal(49, CalcularDigitoVerificador(titulo))
        .Zeros(58, 62)
        .Texto(63, 72, titulo.NumeroDocumento)
        .Data(78, 85, titulo.Vencimento)
        .Valor(86, 100, titulo.ValorDocumento, "valor do documento")
        .Zeros(101, 105)
        .Texto(107, 108, titulo.Especie())
        .Literal(109, titulo.Aceite == atSim ? "A" : "N")
        .Data(110, 117, titulo.DataDocumento)
        .Texto(196, 220, titulo.SeuNumero);
    EscreverEncargos240(segmentoP, titulo, {"0", titulo.DataMoraJuros}, {"0", titulo.DataDesconto});
    EscreverProtesto240(segmentoP, CodigoDeProtesto240(titulo), titulo.DiasAteOProtesto())
        .Literal(224, "000")
        .Zeros(227, 239);
    // P has to be added before Q, since the two segments of a title follow each other in the file.
    remessa.Adicionar(segmentoP);

    const TVEVaSacado& sacado = titulo.Sacado;
    remessa.Adicionar(SegmentoQ240(remessa.Segmento('Q', "01"), sacado,
                                   {.tipoDoSacado = TipoDePessoa240(sacado.Pessoa),
                                    .tipoDoAvalista = TipoDoAvalista240(sacado.SacadoAvalista),
                                    .larguraDosNomes = 30}));
}

void TVEVaBancoItau::GerarRegistroTrailler240(Remessa& remessa) const
{
    remessa.Adicionar(TrailerDoLote240(remessa).Zeros(24, 115));
    remessa.Adicionar(TrailerDoArquivo240(remessa).Zeros(30, 35));
}

void TVEVaBancoItau::LerRetorno240(Retorno& retorno) const
{
    LerCabecalho240(retorno, CopiarConta);
    retorno.LerSegmentos([&](const auto& linha, auto& titulo) { LerSegmentoT(retorno, linha, titulo); },
                         LerSegmentoUPadrao);
}

void TVEVaBancoItau::LerSegmentoT(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoSegmentoT);
    titulo.SetCarteira(linha.Texto(38, 40));
    titulo.SetNossoNumero(linha.Texto(41, 48));
    // Tabelas groups the reasons by occurrence type, so the type is set before a reason is noted.
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(16, 17)));
    // Four codes of two columns, at 214, 216, 218 and 220, the last one ending at 221. With
    // "030800" and two blanks there, "03" and "08" are noted, and the "00" and the blanks are
    // passed over.
    for (int de = 214; de <= 220; de += 2) {
        const QString codigo = linha.Aparado(de, de + 1);
        if (!codigo.isEmpty() && codigo != "00")
            retorno.AnotarMotivo(titulo, linha.Texto(de, de + 1));
    }
}

} // namespace velvora::boleto
