/*
 * Builds the records that a CNAB 240 remittance shares between banks, and reads the header of a
 * return. Each builder starts from a blank record or takes one already begun, writes its fixed
 * positions and hands it back for the bank to add the rest. The trailers count what the Remessa
 * holds when they are built, so they come last, the batch's before the file's. Reading goes the
 * other way, from the header's positions into the Retorno and its issuer.
 */
#include "boleto/cnab/cnab240.h"

#include "base/datas.h"
#include "boleto/banco_class.h"
#include "boleto/cedente.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"
#include "boleto/titulo.h"

namespace velvora::boleto {
namespace {

// Everything but pFisica is "2" here, pOutras included, whereas TipoDePessoa240 gives "9" for that
// kind.
const char* TipoDeInscricao(const TVEVaCedente& cedente)
{
    return cedente.TipoInscricao == pFisica ? "1" : "2";
}

} // namespace

Registro CabecalhoDeArquivo240(const TVEVaBancoClass& banco, const Remessa& remessa, const QString& nomeDoCedente)
{
    const TVEVaCedente& cedente = banco.Cedente();
    return Registro(240)
        .Literal(1, remessa.Banco)
        .Zeros(4, 8)
        .Literal(18, TipoDeInscricao(cedente))
        .Digitos(19, 32, cedente.DigitosDoCNPJCPF())
        .Texto(73, 102, nomeDoCedente)
        .Texto(103, 132, banco.NomeDosArquivos())
        .Literal(143, "1")
        .Data(144, 151, remessa.GeradaEm.date());
}

Registro CabecalhoDoLote240(const TVEVaBancoClass& banco, const Remessa& remessa)
{
    const TVEVaCedente& cedente = banco.Cedente();
    return Registro(240)
        .Literal(1, remessa.Banco)
        .Literal(4, "0001")
        .Literal(8, "1R0100")
        .Literal(18, TipoDeInscricao(cedente))
        .Digitos(19, 33, cedente.DigitosDoCNPJCPF())
        .Texto(74, 103, cedente.Nome)
        .Data(192, 199, remessa.GeradaEm.date());
}

Registro& EscreverEncargos240(Registro& segmentoP, const TVEVaTitulo& titulo, const Encargo240& juros,
                              const Encargo240& desconto)
{
    // `de` is the position of the code, and the rest follows from it: with 118, the date takes
    // 119-126 and the amount 127-141; with 142, they take 143-150 and 151-165.
    const auto escrever = [&](int de, const Encargo240& encargo, Currency valor, const char* campo) {
        const bool tem = valor > 0;
        // The code is written even where the title has no amount, so the caller picks one that
        // suits that case, as CodigoDeJuros240 does with "3". A date passed for an absent amount
        // is dropped.
        segmentoP.Literal(de, encargo.codigo).DataOuZeros(de + 1, de + 8, tem ? encargo.data : QDate());
        tem ? segmentoP.Valor(de + 9, de + 23, valor, campo) : segmentoP.Zeros(de + 9, de + 23);
    };
    escrever(118, juros, titulo.ValorMoraJuros, "juros de mora");
    escrever(142, desconto, titulo.ValorDesconto, "desconto");
    return segmentoP.Valor(166, 180, titulo.ValorIOF, "IOF").Valor(181, 195, titulo.ValorAbatimento, "abatimento");
}

const char* CodigoDeJuros240(const TVEVaTitulo& titulo)
{
    return titulo.ValorMoraJuros > 0 ? "1" : "3";
}

Registro& EscreverProtesto240(Registro& segmentoP, const char* codigo, int dias)
{
    return segmentoP.Literal(221, codigo).Numero(222, 223, dias, "dias para protesto");
}

const char* CodigoDeProtesto240(const TVEVaTitulo& titulo)
{
    // A count of zero or less gives "3", the same as no protest.
    return titulo.DiasAteOProtesto() > 0 ? "1" : "3";
}

const char* TipoDePessoa240(TVEVaPessoa pessoa)
{
    switch (pessoa) {
    case pFisica: return "1";
    case pJuridica: return "2";
    case pOutras: break;
    }
    return "9";
}

const char* TipoDoAvalista240(const TVEVaSacadoAvalista& avalista)
{
    // The blank number decides, whatever kind the guarantor's Pessoa holds.
    return avalista.CNPJCPF.trimmed().isEmpty() ? "0" : TipoDePessoa240(avalista.Pessoa);
}

// Copies no text: the views point into `sacado`, which must outlive this object and stay unchanged
// while it is used.
PagadorDoSegmentoQ::PagadorDoSegmentoQ(const TVEVaSacado& sacado)
    : cnpjcpf(sacado.CNPJCPF), nome(sacado.NomeSacado), logradouro(sacado.Logradouro), numero(sacado.Numero),
      complemento(sacado.Complemento), bairro(sacado.Bairro), cep(sacado.CEP), cidade(sacado.Cidade), uf(sacado.UF),
      inscricaoDoAvalista(sacado.SacadoAvalista.CNPJCPF), nomeDoAvalista(sacado.SacadoAvalista.NomeAvalista)
{
}

Registro SegmentoQ240(Registro segmento, const PagadorDoSegmentoQ& pagador, const SacadoDoSegmentoQ& formato)
{
    // With 40, the names fill 34-73 and 170-209, right up to the address and to position 210. With
    // 30, they end at 63 and 199 and the rest stays blank. A larger width than 40 would run into
    // the next field.
    const int nome = formato.larguraDosNomes;
    if (formato.bancoCorrespondente)
        segmento.Zeros(210, 212);
    return segmento.Literal(18, formato.tipoDoSacado)
        .Digitos(19, 33, pagador.cnpjcpf)
        .Texto(34, 33 + nome, pagador.nome)
        .Texto(74, 113, {pagador.logradouro, u" ", pagador.numero, u" ", pagador.complemento})
        .Texto(114, 128, pagador.bairro)
        .Digitos(129, 136, pagador.cep)
        .Texto(137, 151, pagador.cidade)
        .Texto(152, 153, pagador.uf)
        .Literal(154, formato.tipoDoAvalista)
        .Digitos(155, 169, pagador.inscricaoDoAvalista)
        .Texto(170, 169 + nome, pagador.nomeDoAvalista);
}

Registro SegmentoQ240(Registro segmento, const TVEVaSacado& sacado, const SacadoDoSegmentoQ& formato)
{
    // The temporary views last until the call returns, and the segment comes back by value.
    return SegmentoQ240(segmento, PagadorDoSegmentoQ(sacado), formato);
}

Registro TrailerDoLote240(const Remessa& remessa)
{
    // All records so far but the file's header, and this trailer besides.
    return Registro(240)
        .Literal(1, remessa.Banco)
        .Literal(4, "00015")
        .Numero(18, 23, remessa.Registros(), "registros do lote");
}

Registro TrailerDoArquivo240(const Remessa& remessa)
{
    // Relies on the batch's trailer being added already: in the same example the Remessa then
    // holds 5 records, and this one makes 6.
    return Registro(240)
        .Literal(1, remessa.Banco)
        .Literal(4, "99999")
        .Literal(18, "000001")
        .Numero(24, 29, remessa.Registros() + 1, "registros do arquivo");
}

void LerCabecalho240(Retorno& retorno, const CopiaDaConta& copiarConta)
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    // The bank is checked before anything of the file is stored in the Retorno.
    retorno.ExigirBanco();
    retorno.DataArquivo = cabecalho.Data(144, 151);
    retorno.NumeroArquivo = int(cabecalho.Inteiro(158, 163));

    // Any character but '1' is taken as a company.
    const TVEVaPessoa tipo = cabecalho.Letra(18) == '1' ? pFisica : pJuridica;
    if (retorno.CopiaCedente()) {
        retorno.CopiarInscricao(tipo, cabecalho.Texto(19, 32));
        retorno.Cedente().Nome = cabecalho.Aparado(73, 102);
        copiarConta(cabecalho, retorno.Cedente());
    } else {
        retorno.ExigirInscricao(cabecalho.Texto(19, 32));
        retorno.Cedente().TipoInscricao = tipo;
    }
}

} // namespace velvora::boleto
