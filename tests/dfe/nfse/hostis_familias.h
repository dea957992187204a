// Hostile answers of the NFS-e providers, one group of rows per family of answers, written from XML's rules (what is
// markup and what is not, namespaces, encodings) and from each family's published answer layout, apart from the
// readers. Each family says how its provider answers with the note of one RPS; each row turns that answer into a
// hostile one, and says what the system must make of it: the one valid note read exactly as its layout says, or
// nothing confirmed, with a message that names what is wrong.
//
//     for (const FamiliaHostil& familia : FamiliasHostis())
//         for (const LinhaHostil& linha : LinhasHostis())
//             if (linha.Cabe(familia))
//                 servidor.Responder(linha.corpo(familia, {.rps = "501"}));
#pragma once

#include "base/texto.h"
#include "dfe/xml/texto_xml.h"
#include "support/mutacoes/mutacoes.h"
#include "support/net/servidor_http.h"
#include "support/nfse/provedor.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

namespace velvora::test {

/// What a row may change of one note, as the provider writes it: its number, verification code, issuer and RPS;
/// `antesDoNumero` is markup put just before the note's number element. The issuer is the tests' (CNPJ
/// 11.222.333/0001-81), with a municipal registration of the eight digits that SP's schemas ask for.
struct CamposDaNota {
    QByteArray numero = "901";
    QByteArray codigo = "QW12ER34";
    QByteArray cnpj = "11222333000181";
    QByteArray im = "12345678";
    QByteArray rps = "101";
    QByteArray serie = "A";
    QByteArray antesDoNumero = {};
};

/// The issue moment that every valid note of the families gives.
inline const QDateTime kEmissaoHostil(QDate(2026, 3, 10), QTime(9, 15));

/// The request whose answer brings a family's note: the consult of the RPS, of batch 15 (protocol "P1") or of the notes
/// of March 2026; the generation of the note from its RPS, EGoverneISS's only answer with one; the batch, whose
/// receipt names the note that each RPS became, as Governa's does.
enum class ConsultaHostil { PorRps, Lote, Periodo, Geracao, Envio };

/// A family of answers, through one provider of it.
struct FamiliaHostil {
    const char* nome;
    const char* provedor; ///< as Cidades.ini names it
    std::function<QString()> arquivo;
    const char* numero; ///< the element of the note's number, as the family's layout names it
    /// The consult whose answer `documento` is.
    ConsultaHostil consulta;
    std::function<QByteArray(const CamposDaNota&)> nota;
    std::function<QByteArray(const QByteArray& notas)> documento;
    /// The answer that refuses, with one error message whose text is `texto` as markup.
    std::function<QByteArray(const QByteArray& texto)> recusa;
    /// The HTTP body that carries `documento`.
    std::function<QByteArray(const QByteArray& documento)> envelope;
    /// The namespace of the family's answers; empty where its answers are in none.
    QByteArray nameSpace;
    /// What the family's note says of its issuer: its CNPJ and its municipal registration.
    bool temCnpj = true, temIm = true;
    /// The issue moment that the valid note gives, as its layout reads it; none where the layout gives none.
    QDateTime emissao = kEmissaoHostil;
    /// Where the note read keeps the verification code; none where the component keeps none.
    QString nfse::TNFSe::*codigo = &nfse::TNFSe::CodigoVerificacao;
    /// Whether the component confirms the note that it read and keeps its file; EGoverneISS's generation and
    /// Governa's receipt fill the note's number from their answer, which holds no note to keep, and confirm nothing.
    bool confirma = true;
    /// Whether the note names the RPS that it was issued for, and so lands on it; Infisc's names none, and the
    /// component adds it to its list.
    bool nomeiaORps = true;
    /// The series of the component's RPS, which ISSDSF's schemas fix as "NF".
    QByteArray serie = "A";
};

inline constexpr char kOutroNameSpace[] = "http://outro.example.invalid/nfse";

/// The name of the element that `nota` opens with.
inline QByteArray Raiz(const QByteArray& nota)
{
    const qsizetype fim = nota.indexOf('>');
    const qsizetype espaco = nota.indexOf(' ');
    return nota.mid(1, (espaco > 0 && espaco < fim ? espaco : fim) - 1);
}

/// The note `nota`, whose root element is its first, with `atributos` added to its root's start tag.
inline QByteArray ComAtributos(const QByteArray& nota, const QByteArray& atributos)
{
    const qsizetype nome = 1 + Raiz(nota).size();
    return nota.left(nome) + atributos + nota.mid(nome);
}

/// The note's root element put under the prefix `o`, bound to another namespace; its children stay where they were.
inline QByteArray SobPrefixoAlheio(const QByteArray& nota)
{
    const QByteArray raiz = Raiz(nota);
    QByteArray alheia = "<o:" + raiz + " xmlns:o=\"" + kOutroNameSpace + "\"" + nota.mid(1 + raiz.size());
    const qsizetype fecho = alheia.lastIndexOf("</" + raiz + ">");
    return alheia.replace(fecho, raiz.size() + 3, "</o:" + raiz + ">");
}

/// The common model's SOAP answer, the document escaped in its `return`.
inline QByteArray EnvelopeDoModelo(const QByteArray& documento)
{
    return Resposta(documento);
}

/// A note of the common model's first layout for the service order's customer "A & B Ltda" and R$ 150,00.
inline QByteArray NotaABRASFv1(const CamposDaNota& c)
{
    return "<CompNfse><Nfse><InfNfse Id=\"nfse" + c.numero + "\">" + c.antesDoNumero + "<Numero>" + c.numero +
           "</Numero><CodigoVerificacao>" + c.codigo +
           "</CodigoVerificacao><DataEmissao>2026-03-10T09:15:00</DataEmissao><IdentificacaoRps><Numero>" + c.rps +
           "</Numero><Serie>" + c.serie +
           "</Serie><Tipo>1</Tipo></IdentificacaoRps><DataEmissaoRps>2026-03-09</DataEmissaoRps>"
           "<NaturezaOperacao>1</NaturezaOperacao><OptanteSimplesNacional>2</OptanteSimplesNacional>"
           "<IncentivadorCultural>2</IncentivadorCultural><Competencia>2026-03-01</Competencia><Servico><Valores>"
           "<ValorServicos>150.00</ValorServicos><IssRetido>2</IssRetido><ValorIss>3.00</ValorIss><BaseCalculo>150.00"
           "</BaseCalculo><Aliquota>0.02</Aliquota><ValorLiquidoNfse>150.00</ValorLiquidoNfse></Valores>"
           "<ItemListaServico>1401</ItemListaServico><CodigoTributacaoMunicipio>0107</CodigoTributacaoMunicipio>"
           "<Discriminacao>Troca de placa</Discriminacao><CodigoMunicipio>3503208</CodigoMunicipio></Servico>"
           "<PrestadorServico><IdentificacaoPrestador><Cnpj>" +
           c.cnpj + "</Cnpj><InscricaoMunicipal>" + c.im +
           "</InscricaoMunicipal></IdentificacaoPrestador><RazaoSocial>Oficina Velvora Ltda</RazaoSocial>"
           "<Endereco><Endereco>Rua das Flores</Endereco><Numero>100</Numero><Bairro>Centro</Bairro>"
           "<CodigoMunicipio>3503208</CodigoMunicipio><Uf>SP</Uf><Cep>14800000</Cep></Endereco></PrestadorServico>"
           "<TomadorServico><IdentificacaoTomador><CpfCnpj><Cnpj>12345678000195</Cnpj></CpfCnpj>"
           "</IdentificacaoTomador><RazaoSocial>A &amp; B Ltda</RazaoSocial></TomadorServico><OrgaoGerador>"
           "<CodigoMunicipio>3503208</CodigoMunicipio><Uf>SP</Uf></OrgaoGerador></InfNfse></Nfse></CompNfse>";
}

/// The signature of the RPS's declaration where the second layout's schema puts it: the provider echoes the one that
/// the request carried, which the answer's reader does not check.
inline QByteArray AssinaturaDoRps(const QByteArray& rps)
{
    return "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
           "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
           "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"#rps" +
           rps +
           "\"><Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
           "</Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>"
           "AAAAAAAAAAAAAAAAAAAAAAAAAAA=</DigestValue></Reference></SignedInfo><SignatureValue>AAAA</SignatureValue>"
           "</Signature>";
}

/// A note of the common model's second layout, the same.
inline QByteArray NotaABRASFv2(const CamposDaNota& c)
{
    return "<CompNfse><Nfse versao=\"2.01\"><InfNfse Id=\"nfse" + c.numero + "\">" + c.antesDoNumero + "<Numero>" +
           c.numero + "</Numero><CodigoVerificacao>" + c.codigo +
           "</CodigoVerificacao><DataEmissao>2026-03-10T09:15:00</DataEmissao><ValoresNfse><BaseCalculo>150.00"
           "</BaseCalculo><Aliquota>2.00</Aliquota><ValorIss>3.00</ValorIss><ValorLiquidoNfse>150.00"
           "</ValorLiquidoNfse></ValoresNfse><PrestadorServico><IdentificacaoPrestador><CpfCnpj><Cnpj>" +
           c.cnpj + "</Cnpj></CpfCnpj><InscricaoMunicipal>" + c.im +
           "</InscricaoMunicipal></IdentificacaoPrestador><RazaoSocial>Oficina Velvora Ltda</RazaoSocial>"
           "<Endereco><Endereco>Rua das Flores</Endereco><Numero>100</Numero><Bairro>Centro</Bairro>"
           "<CodigoMunicipio>3503208</CodigoMunicipio><Uf>SP</Uf><Cep>14800000</Cep></Endereco></PrestadorServico>"
           "<OrgaoGerador><CodigoMunicipio>3503208</CodigoMunicipio><Uf>SP</Uf></OrgaoGerador>"
           "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico Id=\"rps" +
           c.rps + "\"><Rps><IdentificacaoRps><Numero>" + c.rps + "</Numero><Serie>" + c.serie +
           "</Serie><Tipo>1</Tipo></IdentificacaoRps><DataEmissao>2026-03-09</DataEmissao><Status>1</Status></Rps>"
           "<Competencia>2026-03-01</Competencia><Servico><Valores><ValorServicos>150.00</ValorServicos>"
           "<ValorIss>3.00</ValorIss><Aliquota>2.00</Aliquota></Valores><IssRetido>2</IssRetido><ItemListaServico>"
           "14.01</ItemListaServico><CodigoTributacaoMunicipio>0107</CodigoTributacaoMunicipio><Discriminacao>Troca "
           "de placa</Discriminacao><CodigoMunicipio>3503208</CodigoMunicipio><ExigibilidadeISS>1</ExigibilidadeISS>"
           "</Servico><Prestador><CpfCnpj><Cnpj>" +
           c.cnpj + "</Cnpj></CpfCnpj><InscricaoMunicipal>" + c.im +
           "</InscricaoMunicipal></Prestador><Tomador><IdentificacaoTomador><CpfCnpj><Cnpj>12345678000195</Cnpj>"
           "</CpfCnpj></IdentificacaoTomador><RazaoSocial>A &amp; B Ltda</RazaoSocial></Tomador>"
           "<OptanteSimplesNacional>2</OptanteSimplesNacional><IncentivoFiscal>2</IncentivoFiscal>"
           "</InfDeclaracaoPrestacaoServico>" +
           AssinaturaDoRps(c.rps) + "</DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse>";
}

/// The first layout's note with every group that its schema lets a note carry: the special regime, the note that it
/// replaced and further information, every value of the service, its activity code, the credit, the taker's address
/// and contact, an intermediary, the construction (spelt as the model's schema spells it), the cancellation and the
/// substitution beside the note.
inline QByteArray ComTodosOsGruposV1(const QByteArray& nota)
{
    return Trocando(
        nota,
        {{"<OptanteSimplesNacional>", "<RegimeEspecialTributacao>3</RegimeEspecialTributacao><OptanteSimplesNacional>"},
         {"<Servico><Valores><ValorServicos>150.00</ValorServicos><IssRetido>2</IssRetido><ValorIss>3.00</ValorIss>",
          "<NfseSubstituida>77</NfseSubstituida><OutrasInformacoes>Substitui a nota 77</OutrasInformacoes><Servico>"
          "<Valores><ValorServicos>150.00</ValorServicos><ValorDeducoes>10.00</ValorDeducoes><ValorPis>1.10"
          "</ValorPis><ValorCofins>2.20</ValorCofins><ValorInss>3.30</ValorInss><ValorIr>4.40</ValorIr><ValorCsll>"
          "5.50</ValorCsll><IssRetido>2</IssRetido><ValorIss>3.00</ValorIss><ValorIssRetido>0.00</ValorIssRetido>"
          "<OutrasRetencoes>6.60</OutrasRetencoes>"},
         {"<ValorLiquidoNfse>150.00</ValorLiquidoNfse></Valores>",
          "<ValorLiquidoNfse>150.00</ValorLiquidoNfse><DescontoIncondicionado>7.70</DescontoIncondicionado>"
          "<DescontoCondicionado>8.80</DescontoCondicionado></Valores>"},
         {"</ItemListaServico>", "</ItemListaServico><CodigoCnae>4520001</CodigoCnae>"},
         {"</Servico><PrestadorServico>", "</Servico><ValorCredito>1.50</ValorCredito><PrestadorServico>"},
         {"</RazaoSocial></TomadorServico>",
          "</RazaoSocial><Endereco><Endereco>Avenida Brasil</Endereco><Numero>1500</Numero><Complemento>Sala 2"
          "</Complemento><Bairro>Jardim</Bairro><CodigoMunicipio>3509502</CodigoMunicipio><Uf>SP</Uf><Cep>13010000"
          "</Cep></Endereco><Contato><Telefone>1932221000</Telefone><Email>compras@example.com</Email></Contato>"
          "</TomadorServico><IntermediarioServico><RazaoSocial>Corretora Exemplo</RazaoSocial><CpfCnpj><Cpf>"
          "11144477735</Cpf></CpfCnpj><InscricaoMunicipal>998877</InscricaoMunicipal></IntermediarioServico>"},
         {"</OrgaoGerador></InfNfse>",
          "</OrgaoGerador><ContrucaoCivil><CodigoObra>OBRA-12</CodigoObra><Art>ART-34</Art></ContrucaoCivil>"
          "</InfNfse>"},
         {"</Nfse></CompNfse>",
          "</Nfse><NfseCancelamento><Confirmacao id=\"c901\"><Pedido><InfPedidoCancelamento id=\"p901\">"
          "<IdentificacaoNfse><Numero>901</Numero><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>12345678"
          "</InscricaoMunicipal><CodigoMunicipio>3503208</CodigoMunicipio></IdentificacaoNfse><CodigoCancelamento>"
          "2</CodigoCancelamento></InfPedidoCancelamento></Pedido><DataHoraCancelamento>2026-03-11T10:20:30"
          "</DataHoraCancelamento></Confirmacao>" +
              AssinaturaDoRps("c901") +
              "</NfseCancelamento><NfseSubstituicao><SubstituicaoNfse id=\"s901\"><NfseSubstituidora>902"
              "</NfseSubstituidora></SubstituicaoNfse>" +
              AssinaturaDoRps("s901") + "</NfseSubstituicao></CompNfse>"}});
}

/// The second layout's note with every group that its schema lets a note carry, in the note and in its RPS: the
/// replaced note, the credit, the RPS that it replaced, every value of the service, the withholder and the process,
/// the taker's address and contact, an intermediary, the construction, the special regime, the cancellation and the
/// substitution beside the note.
inline QByteArray ComTodosOsGruposV2(const QByteArray& nota)
{
    return Trocando(
        nota,
        {{"</DataEmissao><ValoresNfse>",
          "</DataEmissao><NfseSubstituida>77</NfseSubstituida><OutrasInformacoes>Substitui a nota 77"
          "</OutrasInformacoes><ValoresNfse>"},
         {"</ValoresNfse><PrestadorServico>", "</ValoresNfse><ValorCredito>1.50</ValorCredito><PrestadorServico>"},
         {"<Status>1</Status></Rps>",
          "<Status>1</Status><RpsSubstituido><Numero>100</Numero><Serie>A</Serie><Tipo>1</Tipo></RpsSubstituido>"
          "</Rps>"},
         {"<ValorServicos>150.00</ValorServicos><ValorIss>3.00</ValorIss><Aliquota>2.00</Aliquota></Valores>"
          "<IssRetido>2</IssRetido>",
          "<ValorServicos>150.00</ValorServicos><ValorDeducoes>10.00</ValorDeducoes><ValorPis>1.10</ValorPis>"
          "<ValorCofins>2.20</ValorCofins><ValorInss>3.30</ValorInss><ValorIr>4.40</ValorIr><ValorCsll>5.50"
          "</ValorCsll><OutrasRetencoes>6.60</OutrasRetencoes><ValorIss>3.00</ValorIss><Aliquota>2.00</Aliquota>"
          "<DescontoIncondicionado>7.70</DescontoIncondicionado><DescontoCondicionado>8.80</DescontoCondicionado>"
          "</Valores><IssRetido>1</IssRetido><ResponsavelRetencao>1</ResponsavelRetencao>"},
         {"</ItemListaServico>", "</ItemListaServico><CodigoCnae>4520001</CodigoCnae>"},
         {"<ExigibilidadeISS>1</ExigibilidadeISS></Servico>",
          "<ExigibilidadeISS>1</ExigibilidadeISS><MunicipioIncidencia>3503208</MunicipioIncidencia><NumeroProcesso>"
          "PROC-55</NumeroProcesso></Servico>"},
         {"</RazaoSocial></Tomador>",
          "</RazaoSocial><Endereco><Endereco>Avenida Brasil</Endereco><Numero>1500</Numero><Complemento>Sala 2"
          "</Complemento><Bairro>Jardim</Bairro><CodigoMunicipio>3509502</CodigoMunicipio><Uf>SP</Uf><Cep>13010000"
          "</Cep></Endereco><Contato><Telefone>1932221000</Telefone><Email>compras@example.com</Email></Contato>"
          "</Tomador><Intermediario><IdentificacaoIntermediario><CpfCnpj><Cpf>11144477735</Cpf></CpfCnpj>"
          "<InscricaoMunicipal>998877</InscricaoMunicipal></IdentificacaoIntermediario><RazaoSocial>Corretora "
          "Exemplo</RazaoSocial></Intermediario><ConstrucaoCivil><CodigoObra>OBRA-12</CodigoObra><Art>ART-34</Art>"
          "</ConstrucaoCivil><RegimeEspecialTributacao>3</RegimeEspecialTributacao>"},
         {"</Nfse></CompNfse>",
          "</Nfse><NfseCancelamento versao=\"2.01\"><Confirmacao Id=\"c901\"><Pedido><InfPedidoCancelamento "
          "Id=\"p901\"><IdentificacaoNfse><Numero>901</Numero><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
          "<InscricaoMunicipal>12345678</InscricaoMunicipal><CodigoMunicipio>3503208</CodigoMunicipio>"
          "</IdentificacaoNfse><CodigoCancelamento>2</CodigoCancelamento></InfPedidoCancelamento>" +
              AssinaturaDoRps("p901") + "</Pedido><DataHora>2026-03-11T10:20:30</DataHora></Confirmacao>" +
              AssinaturaDoRps("c901") +
              "</NfseCancelamento><NfseSubstituicao versao=\"2.01\"><SubstituicaoNfse Id=\"s901\">"
              "<NfseSubstituidora>902</NfseSubstituidora></SubstituicaoNfse>" +
              AssinaturaDoRps("s901") + "</NfseSubstituicao></CompNfse>"}});
}

inline constexpr char kNameSpaceABRASF[] = "http://www.abrasf.org.br/nfse.xsd";

/// A document of the common model: the root `raiz`, in the model's namespace, round `corpo`.
inline QByteArray DocumentoABRASF(const QByteArray& raiz, const QByteArray& corpo)
{
    return "<" + raiz + " xmlns=\"" + QByteArray(kNameSpaceABRASF) + "\">" + corpo + "</" + raiz + ">";
}

/// The common model's list of one message, whose text is `texto` as markup.
inline QByteArray MensagemABRASF(const QByteArray& codigo, const QByteArray& texto)
{
    return "<ListaMensagemRetorno><MensagemRetorno><Codigo>" + codigo + "</Codigo><Mensagem>" + texto +
           "</Mensagem></MensagemRetorno></ListaMensagemRetorno>";
}

inline QByteArray ConsultaPorRpsABRASF(const QByteArray& notas)
{
    return DocumentoABRASF("ConsultarNfseRpsResposta", notas);
}

inline QByteArray ConsultaLoteABRASF(const QByteArray& notas)
{
    return DocumentoABRASF("ConsultarLoteRpsResposta", "<ListaNfse>" + notas + "</ListaNfse>");
}

inline QByteArray RecusaDaConsultaLoteABRASF(const QByteArray& texto)
{
    return DocumentoABRASF("ConsultarLoteRpsResposta", MensagemABRASF("E4", texto));
}

inline QByteArray RecusaABRASF(const QByteArray& texto)
{
    return DocumentoABRASF("ConsultarNfseRpsResposta", MensagemABRASF("E92", texto));
}

inline constexpr char kNameSpaceSP[] = "http://www.prefeitura.sp.gov.br/nfe";

/// SP's note, as its answer schemas write one.
inline QByteArray NotaSP(const CamposDaNota& c)
{
    return "<NFe><ChaveNFe><InscricaoPrestador>" + c.im + "</InscricaoPrestador>" + c.antesDoNumero + "<NumeroNFe>" +
           c.numero + "</NumeroNFe><CodigoVerificacao>" + c.codigo +
           "</CodigoVerificacao></ChaveNFe><DataEmissaoNFe>2026-03-10T09:15:00</DataEmissaoNFe><NumeroLote>15"
           "</NumeroLote><ChaveRPS><InscricaoPrestador>" +
           c.im + "</InscricaoPrestador><SerieRPS>" + c.serie + "</SerieRPS><NumeroRPS>" + c.rps +
           "</NumeroRPS></ChaveRPS><TipoRPS>RPS</TipoRPS><DataEmissaoRPS>2026-03-09</DataEmissaoRPS>"
           "<CPFCNPJPrestador><CNPJ>" +
           c.cnpj +
           "</CNPJ></CPFCNPJPrestador><RazaoSocialPrestador>Oficina Velvora Ltda</RazaoSocialPrestador>"
           "<EnderecoPrestador><TipoLogradouro>R</TipoLogradouro><Logradouro>das Flores</Logradouro>"
           "<NumeroEndereco>100</NumeroEndereco><Cidade>3503208</Cidade><UF>SP</UF></EnderecoPrestador><StatusNFe>N"
           "</StatusNFe><TributacaoNFe>T</TributacaoNFe><OpcaoSimples>0</OpcaoSimples><ValorServicos>150"
           "</ValorServicos><CodigoServico>1401</CodigoServico><AliquotaServicos>0.02</AliquotaServicos><ValorISS>3"
           "</ValorISS><ValorCredito>0</ValorCredito><ISSRetido>false</ISSRetido><CPFCNPJTomador><CNPJ>"
           "12345678000195</CNPJ></CPFCNPJTomador><RazaoSocialTomador>A &amp; B Ltda</RazaoSocialTomador>"
           "<Discriminacao>Troca de placa</Discriminacao></NFe>";
}

inline QByteArray RetornoConsultaSP(const QByteArray& corpo, const QByteArray& sucesso = "true")
{
    return "<p1:RetornoConsulta xmlns:p1=\"" + QByteArray(kNameSpaceSP) + "\"><Cabecalho Versao=\"1\"><Sucesso>" +
           sucesso + "</Sucesso></Cabecalho>" + corpo + "</p1:RetornoConsulta>";
}

inline QByteArray EnvelopeSP(const QByteArray& documento)
{
    return RespostaSoap("Resposta",
                        "<MensagemXML>" + EscaparXml(QString::fromUtf8(documento)).toUtf8() + "</MensagemXML>");
}

inline constexpr char kNameSpaceDSF[] = "http://localhost:8080/WsNFe2/lote";

/// A provider's file for `provedor`'s family that names every service, each posting the data message as markup in
/// the call, signing what `assinar` (the lines of [Assinar]) says; its data in the namespace `nameSpace`.
inline QString ArquivoHostil(const QString& assinar, const QString& nameSpace = "http://ws.example.invalid/nfse")
{
    static const QStringList servicos = {"Recepcionar", "ConsSit",  "ConsLote", "ConsNFSeRps",
                                         "ConsNFSe",    "Cancelar", "Gerar",    "RecSincrono"};
    QString arquivo = "[Geral]\nVersaoSoap=1.1\nIdentificador=Id\nUseCertificado=1\n[NameSpace]\n"
                      "Producao=http://ws.example.invalid/\nHomologacao=http://ws.example.invalid/\n[Assinar]\n" +
                      assinar + "[XML]\nVersaoDados=1.00\nVersaoXML=1.00\nNameSpace=" + nameSpace +
                      "\n[Schemas]\nValidar=0\n";
    for (const char* chave : {"ServicoEnviar", "ServicoConSit", "ServicoConLot", "ServicoConRps", "ServicoConNfse",
                              "ServicoCancelar", "ServicoGerar", "ServicoEnviarSincrono"})
        arquivo += QString(chave) + "=servico.xsd\n";
    arquivo += "[SoapAction]\n";
    for (const QString& servico : servicos)
        arquivo += servico + '=' + servico + '\n';
    for (const QString& servico : servicos)
        arquivo += EnvelopeABRASF(servico, servico);
    return arquivo;
}

/// ISSDSF's line of a note in its answer to the consult of a batch.
inline QByteArray NotaDSF(const CamposDaNota& c)
{
    return "<ConsultaNFSe><InscricaoPrestador>" + c.im + "</InscricaoPrestador>" + c.antesDoNumero + "<NumeroNFe>" +
           c.numero + "</NumeroNFe><CodigoVerificacao>" + c.codigo + "</CodigoVerificacao><SerieRPS>" + c.serie +
           "</SerieRPS><NumeroRPS>" + c.rps +
           "</NumeroRPS><DataEmissaoRPS>2026-03-10T09:15:00</DataEmissaoRPS><RazaoSocialPrestador>Oficina Velvora "
           "Ltda</RazaoSocialPrestador><TipoRecolhimento>A</TipoRecolhimento><ValorTotal>150</ValorTotal><Aliquota>2"
           "</Aliquota></ConsultaNFSe>";
}

inline QByteArray RetornoConsultaLoteDSF(const QByteArray& corpo, const QByteArray& sucesso = "true")
{
    return "<ns1:RetornoConsultaLote xmlns:ns1=\"" + QByteArray(kNameSpaceDSF) +
           "\"><Cabecalho><CodCidade>7107</CodCidade><Sucesso>" + sucesso +
           "</Sucesso><NumeroLote>15</NumeroLote><CPFCNPJRemetente>11222333000181</CPFCNPJRemetente>"
           "<RazaoSocialRemetente>Oficina Velvora Ltda</RazaoSocialRemetente><DataEnvioLote>2026-03-10T09:15:00"
           "</DataEnvioLote><QtdNotasProcessadas>1</QtdNotasProcessadas><TempoProcessamento>1</TempoProcessamento>"
           "<ValorTotalServicos>150</ValorTotalServicos><ValorTotalDeducoes>0</ValorTotalDeducoes><Versao>1</Versao>"
           "</Cabecalho>" +
           corpo + "</ns1:RetornoConsultaLote>";
}

/// Equiplano's note, which names no issuer.
inline QByteArray NotaEquiplano(const CamposDaNota& c)
{
    return "<nfse>" + c.antesDoNumero + "<nrNfse>" + c.numero + "</nrNfse><cdAutenticacao>" + c.codigo +
           "</cdAutenticacao><dtEmissaoNfs>2026-03-10T09:15:00</dtEmissaoNfs><nrRps>" + c.rps + "</nrRps></nfse>";
}

inline QByteArray ConsultaLoteEquiplano(const QByteArray& notas)
{
    return "<esConsultarLoteRpsResposta><nrLoteRps>15</nrLoteRps><stLote>4</stLote><listaNfse>" + notas +
           "</listaNfse></esConsultarLoteRpsResposta>";
}

inline QByteArray RecusaEquiplano(const QByteArray& texto)
{
    return "<esConsultarLoteRpsResposta><mensagemRetorno><listaErros><erro><cdMensagem>1</cdMensagem><dsMensagem>" +
           texto + "</dsMensagem></erro></listaErros></mensagemRetorno></esConsultarLoteRpsResposta>";
}

/// CONAM's record of a note, its issue on 10/03/2026.
inline QByteArray NotaCONAM(const CamposDaNota& c)
{
    return "<Reg20Item>" + c.antesDoNumero + "<NumNf>" + c.numero +
           "</NumNf><SerNf>E</SerNf><DtEmi></DtEmi><DtEmiNf>"
           "10/03/2026</DtEmiNf><NumRps>" +
           c.rps + "</NumRps><SerRps>" + c.serie + "</SerRps><CodVernf>" + c.codigo +
           "</CodVernf><TipoTribPre>SN</TipoTribPre><DtAdeSN>/  /</DtAdeSN><RazSocPre>Oficina Velvora Ltda"
           "</RazSocPre><CpfCnpjPre>" +
           c.cnpj + "</CpfCnpjPre><CodCadBic>" + c.im +
           "</CodCadBic><MunPre>Araraquara</MunPre><SiglaUFPre>SP</SiglaUFPre><VlNFS>150.00</VlNFS><AlqIss>2.00"
           "</AlqIss><VlIss>3.00</VlIss><VlIssRet>0.00</VlIssRet><VlBasCalc>150.00</VlBasCalc><RazSocTom>A &amp; B "
           "Ltda</RazSocTom><CpfCnpjTom>12345678000195</CpfCnpjTom><CodSrv>1401</CodSrv><DiscrSrv>Troca de placa"
           "</DiscrSrv><SitNf>1</SitNf></Reg20Item>";
}

inline QByteArray ConsultaCONAM(const QByteArray& notas)
{
    return "<Sdt_consultanotasprotocoloout><XML_Notas><Reg20>" + notas +
           "</Reg20></XML_Notas></Sdt_consultanotasprotocoloout>";
}

inline QByteArray RecusaCONAM(const QByteArray& texto)
{
    return "<Sdt_consultanotasprotocoloout><Messages><Message><Id>1</Id><Description>" + texto +
           "</Description></Message></Messages></Sdt_consultanotasprotocoloout>";
}

/// EGoverneISS's answer to a generation, which is its note: no issuer, no RPS, no date.
inline QByteArray NotaEGoverneISS(const CamposDaNota& c)
{
    return "<EmitirResponse><Erro>false</Erro><Autenticador>" + c.codigo +
           "</Autenticador><Link>http://nfse.example.invalid/" + c.numero + "</Link>" + c.antesDoNumero + "<Numero>" +
           c.numero + "</Numero></EmitirResponse>";
}

inline QByteArray EnvelopeEGoverneISS(const QByteArray& documento)
{
    return RespostaSoap("gerarNfseResponse", "<return>" + documento + "</return>");
}

/// A provider of the common model's second layout that generates a note from one RPS and consults the note of an
/// RPS, taking the client certificate.
inline QString ProvedorABRASFv2()
{
    return ProvedorABRASF("RpsGerar=1\n", "2.01",
                          "[Schemas]\nValidar=0\nServicoGerar=nfse.xsd\nServicoConRps=nfse.xsd\n[SoapAction]\n"
                          "Gerar=%NomeURL_HP%/gerarNfse\nConsNFSeRps=%NomeURL_HP%/consultarNfsePorRps\n") +
           EnvelopeABRASF("Gerar", "gerarNfse") + EnvelopeABRASF("ConsNFSeRps", "consultarNfsePorRps");
}

/// The common model's answer to a generation, its notes in a list.
inline QByteArray GeracaoABRASF(const QByteArray& notas)
{
    return DocumentoABRASF("GerarNfseResposta", "<ListaNfse>" + notas + "</ListaNfse>");
}

inline QByteArray RecusaDaGeracaoABRASF(const QByteArray& texto)
{
    return DocumentoABRASF("GerarNfseResposta", MensagemABRASF("E160", texto));
}

/// A family of the common model's second layout as its generation answers.
inline FamiliaHostil ComoGeracao(FamiliaHostil familia)
{
    familia.documento = GeracaoABRASF;
    familia.recusa = RecusaDaGeracaoABRASF;
    return familia;
}

/// EGoverneISS's file: the generation, its envelope declaring the layout's prefixes.
inline QString ProvedorEGoverneISS()
{
    return ProvedorABRASFv2()
        .replace("RpsGerar=1", "RpsGerar=0")
        .replace("2.01", "1.00")
        .replace("xmlns:soapenv=", "xmlns:rgm=\"http://ws.example.invalid/rgm\" "
                                   "xmlns:rgm1=\"http://ws.example.invalid/rgm1\" "
                                   "xmlns:rgm2=\"http://ws.example.invalid/rgm2\" xmlns:soapenv=");
}

/// The families, each through one provider: the common model's two layouts and every family of
/// RespostasNFSe whose answer to a consult is written here.
inline const std::vector<FamiliaHostil>& FamiliasHostis()
{
    static const std::vector<FamiliaHostil> familias = {
        {"ABRASF 1 (Ginfes)", "Ginfes", [] { return kProvedorDeLotes; }, "Numero", ConsultaHostil::PorRps, NotaABRASFv1,
         ConsultaPorRpsABRASF, RecusaABRASF, EnvelopeDoModelo, kNameSpaceABRASF},
        {"ABRASF 1 (Ginfes), the batch's notes", "Ginfes", [] { return kProvedorDeLotes; }, "Numero",
         ConsultaHostil::Lote, NotaABRASFv1, ConsultaLoteABRASF, RecusaDaConsultaLoteABRASF, EnvelopeDoModelo,
         kNameSpaceABRASF},
        {"ABRASF 2 (Fiorilli)", "Fiorilli", ProvedorABRASFv2, "Numero", ConsultaHostil::PorRps, NotaABRASFv2,
         ConsultaPorRpsABRASF, RecusaABRASF, EnvelopeDoModelo, kNameSpaceABRASF},
        {"SP", "SP", [] { return ProvedorDeExemplo("SP"); }, "NumeroNFe", ConsultaHostil::PorRps, NotaSP,
         [](const QByteArray& notas) { return RetornoConsultaSP(notas); },
         [](const QByteArray& texto) {
             return RetornoConsultaSP("<Erro><Codigo>1305</Codigo><Descricao>" + texto + "</Descricao></Erro>",
                                      "false");
         },
         EnvelopeSP, kNameSpaceSP},
        {"Friburgo", "Friburgo", ProvedorABRASFv2, "Numero", ConsultaHostil::PorRps, NotaABRASFv2, ConsultaPorRpsABRASF,
         RecusaABRASF, EnvelopeDoModelo, kNameSpaceABRASF, true, true, QDate(2026, 3, 10).startOfDay()},
        {"EGoverneISS",
         "EgoverneISS",
         ProvedorEGoverneISS,
         "Numero",
         ConsultaHostil::Geracao,
         NotaEGoverneISS,
         [](const QByteArray& notas) { return notas; },
         [](const QByteArray& texto) {
             return "<EmitirResponse><Erro>true</Erro><MensagemErro>" + texto + "</MensagemErro></EmitirResponse>";
         },
         EnvelopeEGoverneISS,
         {},
         false,
         false,
         {},
         &nfse::TNFSe::Autenticador,
         false},
        {"ISSDSF",
         "IssDSF",
         [] { return ArquivoHostil("Lote=1\nConsNFSeRps=1\nConsNFSe=1\nCancelar=1\n"); },
         "NumeroNFe",
         ConsultaHostil::Lote,
         NotaDSF,
         [](const QByteArray& notas) { return RetornoConsultaLoteDSF("<ListaNFSe>" + notas + "</ListaNFSe>"); },
         [](const QByteArray& texto) {
             return RetornoConsultaLoteDSF(
                 "<Erros><Erro><Codigo>203</Codigo><Descricao>" + texto + "</Descricao></Erro></Erros>", "false");
         },
         EnvelopeDoModelo,
         kNameSpaceDSF,
         false,
         true,
         {},
         &nfse::TNFSe::CodigoVerificacao,
         true,
         true,
         "NF"},
        {"Equiplano",
         "Equiplano",
         [] { return ArquivoHostil({}); },
         "nrNfse",
         ConsultaHostil::Lote,
         NotaEquiplano,
         ConsultaLoteEquiplano,
         RecusaEquiplano,
         EnvelopeDoModelo,
         {},
         false,
         false},
        {"CONAM",
         "CONAM",
         [] { return ArquivoHostil({}); },
         "NumNf",
         ConsultaHostil::Lote,
         NotaCONAM,
         ConsultaCONAM,
         RecusaCONAM,
         EnvelopeDoModelo,
         {},
         true,
         true,
         QDate(2026, 3, 10).startOfDay()},
    };
    return familias;
}

/// The element that holds the notes in the family's answer, as its layout names it; none where the notes stand alone.
inline QByteArray ListaDe(const FamiliaHostil& familia)
{
    const QByteArray documento = familia.documento(familia.nota({}));
    for (const char* lista : {"ListaNfse", "ListaNFSe", "listaNfse", "Reg20"})
        if (documento.contains("<" + QByteArray(lista) + ">"))
            return lista;
    return {};
}

/// What a row expects: the valid note read as its layout says; nothing confirmed; or, for a row whose sound reading
/// is the note as it stands but whose text could be misread, never the number 77 that the hostile text holds.
enum class Desfecho { Lida, Nada, NuncaO77 };

/// A hostile row: what it does to the family's answer, and what must come of it. `naMensagem` is a text that the
/// user's message must hold, when the row fixes one.
struct LinhaHostil {
    const char* nome;
    std::function<QByteArray(const FamiliaHostil&, const CamposDaNota&)> corpo;
    Desfecho desfecho;
    QString naMensagem = {};
    /// What the family's answer must have for the row to have a place: the note's CNPJ, its registration,
    /// a list round the notes, a note whose elements are in the default namespace of its answer.
    enum Requer { Sempre, Cnpj, Im, Lista, NameSpacePadrao, Rps } requer = Sempre;
    /// For an answer that the layout refuses, the element that the refusal names, with its line and column.
    std::function<QByteArray(const FamiliaHostil&)> elemento = {};

    bool Cabe(const FamiliaHostil& familia) const
    {
        switch (requer) {
        case Sempre: return true;
        case Cnpj: return familia.temCnpj;
        case Im: return familia.temIm;
        case Lista: return !ListaDe(familia).isEmpty();
        case Rps: return familia.nomeiaORps && familia.nota({}).contains(">101<");
        case NameSpacePadrao:
            return !familia.nameSpace.isEmpty() &&
                   familia.documento(familia.nota({})).contains(" xmlns=\"" + familia.nameSpace + "\"");
        }
        return false;
    }

    /// Whether `mensagem`, the user's, says what the row fixes: its words, and the place and element refused.
    testing::AssertionResult Diz(const FamiliaHostil& familia, const QString& mensagem) const
    {
        QStringList esperados;
        if (!naMensagem.isEmpty())
            esperados << naMensagem;
        if (elemento)
            esperados << QString::fromUtf8(elemento(familia)) << "linha"
                      << "coluna";
        for (const QString& esperado : esperados)
            if (!mensagem.contains(esperado, Qt::CaseInsensitive))
                return testing::AssertionFailure()
                       << "the message does not say \"" << esperado.toStdString() << "\": " << mensagem.toStdString();
        return testing::AssertionSuccess();
    }
};

/// The bytes of a SOAP 1.2 fault whose reason is "Serviço indisponível", in UTF-16 (little end first) with its
/// byte-order mark and declaration.
inline QByteArray FalhaUtf16()
{
    const QString texto =
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?><soap:Envelope "
        "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><soap:Fault><soap:Code><soap:Value>"
        "soap:Receiver</soap:Value></soap:Code><soap:Reason><soap:Text xml:lang=\"pt\">Serviço indisponível"
        "</soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>";
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : texto) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

/// A SOAP 1.2 fault whose reason is in a CDATA section.
inline QByteArray FalhaEmCdata()
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><soap:Fault><soap:Code><soap:Value>"
           "soap:Receiver</soap:Value></soap:Code><soap:Reason><soap:Text xml:lang=\"pt\"><![CDATA[Lote <15> fora "
           "do ar & em manutenção]]></soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>";
}

inline QByteArray Elemento(const QByteArray& nome, const QByteArray& texto)
{
    return "<" + nome + ">" + texto + "</" + nome + ">";
}

/// The body without its declaration, in UTF-16 with the little end first, under a declaration that says so and no
/// byte-order mark.
inline QByteArray EmUtf16SemMarca(const QByteArray& corpo)
{
    QByteArray texto = corpo;
    if (texto.startsWith("<?xml"))
        texto = texto.mid(texto.indexOf("?>") + 2);
    QByteArray bytes;
    for (const QChar c : "<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>" + QString::fromUtf8(texto))
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

/// The element of the note that holds `valor` as its text, by its name as the family writes it.
inline QByteArray ElementoDoValor(const QByteArray& nota, const QByteArray& valor)
{
    const qsizetype fecho = nota.indexOf(">" + valor + "</");
    return fecho < 0 ? QByteArray()
                     : nota.mid(fecho + valor.size() + 3, nota.indexOf('>', fecho + 1) - fecho - valor.size() - 3);
}

/// The name in another case: all capitals, or, when it is so already, capitals only first.
inline QByteArray EmOutraCaixa(const QByteArray& nome)
{
    return nome == nome.toUpper() ? nome.left(1) + nome.mid(1).toLower() : nome.toUpper();
}

/// The rows, the same for every family.
inline const std::vector<LinhaHostil>& LinhasHostis()
{
    using F = const FamiliaHostil&;
    using C = const CamposDaNota&;
    const auto com = [](F f, const QByteArray& documento) { return f.envelope(documento); };
    const auto mudando = [](C c, auto mudar) {
        CamposDaNota outro = c;
        mudar(outro);
        return outro;
    };
    static const std::vector<LinhaHostil> linhas = {
        {"a valid answer", [=](F f, C c) { return com(f, f.documento(f.nota(c))); }, Desfecho::Lida},
        // What XML says is not markup holds no note.
        {"a note inside the CDATA of an error message",
         [=](F f, C c) { return com(f, f.recusa("Nota recusada <![CDATA[" + f.nota(c) + "]]>")); }, Desfecho::Nada},
        {"a note in a comment", [=](F f, C c) { return com(f, f.documento("<!--" + f.nota(c) + "-->")); },
         Desfecho::Nada},
        {"a note in a processing instruction",
         [=](F f, C c) { return com(f, f.documento("<?nota " + f.nota(c) + "?>")); }, Desfecho::Nada},
        {"a number in a processing instruction before the note's own",
         [=](F f, C c) {
             return com(f, f.documento(f.nota(mudando(c, [&](CamposDaNota& n) {
                 n.antesDoNumero = "<?x " + Elemento(f.numero, "77") + "?>";
             }))));
         },
         Desfecho::Lida},
        {"a number in the CDATA of the verification code",
         [=](F f, C c) {
             return com(f, f.documento(f.nota(mudando(c, [&](CamposDaNota& n) {
                 n.codigo = "<![CDATA[" + Elemento(f.numero, "77") + "]]>";
             }))));
         },
         Desfecho::NuncaO77},
        // Another namespace, another case.
        {"the note in another namespace, declared by default",
         [=](F f, C c) {
             return com(f, f.documento(ComAtributos(f.nota(c), " xmlns=\"" + QByteArray(kOutroNameSpace) + "\"")));
         },
         Desfecho::Nada,
         {},
         LinhaHostil::Sempre,
         [](F f) { return Raiz(f.nota({})); }},
        {"the note in another namespace, under a prefix",
         [=](F f, C c) { return com(f, f.documento(SobPrefixoAlheio(f.nota(c)))); },
         Desfecho::Nada,
         {},
         LinhaHostil::Sempre,
         [](F f) { return Raiz(f.nota({})); }},
        {"the list of notes in another namespace",
         [=](F f, C c) {
             const QByteArray lista = ListaDe(f);
             return com(f, f.documento(f.nota(c)).replace("<" + lista + ">", "<" + lista + " xmlns=\"" +
                                                                                 QByteArray(kOutroNameSpace) + "\">"));
         },
         Desfecho::Nada,
         {},
         LinhaHostil::Lista,
         [](F f) { return ListaDe(f); }},
        {"the whole answer in another namespace",
         [=](F f, C c) {
             QByteArray documento = f.documento(f.nota(c));
             if (!f.nameSpace.isEmpty())
                 documento.replace(f.nameSpace, kOutroNameSpace);
             else
                 documento = ComAtributos(documento, " xmlns=\"" + QByteArray(kOutroNameSpace) + "\"");
             return com(f, documento);
         },
         Desfecho::Nada},
        {"the number in another case before the right one",
         [=](F f, C c) {
             return com(f, f.documento(f.nota(mudando(c, [&](CamposDaNota& n) {
                 n.antesDoNumero = Elemento(QByteArray(f.numero).toUpper(), "77");
             }))));
         },
         Desfecho::Nada,
         {},
         LinhaHostil::Sempre,
         [](F f) { return QByteArray(f.numero).toUpper(); }},
        // A second copy.
        {"two notes for one RPS",
         [=](F f, C c) {
             return com(f, f.documento(f.nota(c) + f.nota(mudando(c, [](CamposDaNota& n) { n.numero = "77"; }))));
         },
         Desfecho::Nada},
        {"two numbers in one note",
         [=](F f, C c) {
             return com(f, f.documento(f.nota(
                               mudando(c, [&](CamposDaNota& n) { n.antesDoNumero = Elemento(f.numero, "77"); }))));
         },
         Desfecho::Nada,
         {},
         LinhaHostil::Sempre,
         [](F f) { return QByteArray(f.numero); }},
        // A note that is not one, or not ours.
        {"an empty number",
         [=](F f, C c) { return com(f, f.documento(f.nota(mudando(c, [](CamposDaNota& n) { n.numero = ""; })))); },
         Desfecho::Nada},
        {"a negative number",
         [=](F f, C c) { return com(f, f.documento(f.nota(mudando(c, [](CamposDaNota& n) { n.numero = "-901"; })))); },
         Desfecho::Nada},
        {"another issuer's CNPJ",
         [=](F f, C c) {
             return com(f, f.documento(f.nota(mudando(c, [](CamposDaNota& n) { n.cnpj = "99888777000100"; }))));
         },
         Desfecho::Nada,
         {},
         LinhaHostil::Cnpj},
        // The note of another RPS answers what was not asked, naming both.
        {"the note of another RPS",
         [=](F f, C c) { return com(f, f.documento(f.nota(mudando(c, [](CamposDaNota& n) { n.rps = "102"; })))); },
         Desfecho::Nada, "para o RPS 102", LinhaHostil::Rps},
        {"another issuer's municipal registration",
         [=](F f, C c) { return com(f, f.documento(f.nota(mudando(c, [](CamposDaNota& n) { n.im = "99999"; })))); },
         Desfecho::Nada,
         {},
         LinhaHostil::Im},
        // Names nested in names of their own, each read at its place.
        {"the issuer's street declared again in the note's namespace",
         [=](F f, C c) {
             QByteArray nota = f.nota(c);
             nota.replace("<Endereco><Endereco>", "<Endereco><Endereco xmlns=\"" + f.nameSpace + "\">");
             return com(f, f.documento(nota));
         },
         Desfecho::Lida,
         {},
         LinhaHostil::NameSpacePadrao},
        {"the number holding markup where its value is",
         [=](F f, C c) {
             return com(f, f.documento(f.nota(c).replace(Elemento(f.numero, c.numero),
                                                         Elemento(f.numero, "<b>" + c.numero + "</b>"))));
         },
         Desfecho::Nada, "tem elementos dentro", LinhaHostil::Sempre, [](F f) { return QByteArray(f.numero); }},
        // Every element of a note in its namespaces.
        {"the number leaving the note's namespace with xmlns=\"\"",
         [=](F f, C c) {
             return com(f, f.documento(f.nota(c).replace("<" + QByteArray(f.numero) + ">" + c.numero,
                                                         "<" + QByteArray(f.numero) + " xmlns=\"\">" + c.numero)));
         },
         Desfecho::Nada, "xmlns", LinhaHostil::NameSpacePadrao, [](F f) { return QByteArray(f.numero); }},
        {"the number under a prefix bound to another namespace",
         [=](F f, C c) {
             const QByteArray numero = f.numero;
             return com(f, f.documento(f.nota(c).replace(Elemento(numero, c.numero),
                                                         "<o:" + numero + " xmlns:o=\"" + kOutroNameSpace + "\">" +
                                                             c.numero + "</o:" + numero + ">")));
         },
         Desfecho::Nada, kOutroNameSpace, LinhaHostil::Sempre, [](F f) { return QByteArray(f.numero); }},
        // A field of the issuer in another case beside the one that the layout names.
        {"another CNPJ in another case beside the issuer's",
         [=](F f, C c) {
             const QByteArray nota = f.nota(c), nome = ElementoDoValor(nota, c.cnpj);
             const QByteArray outro = EmOutraCaixa(nome);
             return com(f,
                        f.documento(QByteArray(nota).replace(
                            "<" + nome + ">" + c.cnpj, Elemento(outro, "99888777000100") + "<" + nome + ">" + c.cnpj)));
         },
         Desfecho::Nada,
         {},
         LinhaHostil::Cnpj,
         [](F f) { return ElementoDoValor(f.nota({}), CamposDaNota{}.cnpj); }},
        {"the issuer's CNPJ in a case that its layout does not use",
         [=](F f, C c) {
             const QByteArray nota = f.nota(c), nome = ElementoDoValor(nota, c.cnpj);
             return com(f, f.documento(
                               QByteArray(nota).replace(Elemento(nome, c.cnpj), Elemento(EmOutraCaixa(nome), c.cnpj))));
         },
         Desfecho::Nada,
         {},
         LinhaHostil::Cnpj,
         [](F f) { return EmOutraCaixa(ElementoDoValor(f.nota({}), CamposDaNota{}.cnpj)); }},
        // Encodings.
        {"the answer in UTF-16 without a byte-order mark, as its declaration says",
         [=](F f, C c) { return EmUtf16SemMarca(com(f, f.documento(f.nota(c)))); }, Desfecho::Lida},
        {"a UTF-8 byte-order mark under a Latin-1 declaration",
         [=](F f, C c) {
             QByteArray corpo = com(f, f.documento(f.nota(c)));
             if (corpo.startsWith("<?xml"))
                 corpo = corpo.mid(corpo.indexOf("?>") + 2);
             return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + corpo;
         },
         Desfecho::Nada, "marca de ordem do UTF-8, mas declara"},
        {"two byte-order marks", [=](F f, C c) { return "\xEF\xBB\xBF\xEF\xBB\xBF" + com(f, f.documento(f.nota(c))); },
         Desfecho::Nada, "duas marcas de ordem"},
        {"a Latin-1 byte under a UTF-8 declaration",
         [=](F f, C c) {
             QByteArray corpo = com(f, f.documento(f.nota(mudando(c, [](CamposDaNota& n) { n.codigo = "QW12@R34"; }))));
             return corpo.replace("QW12@R34", "QW12\xC9R34");
         },
         Desfecho::Nada, "coluna"},
        {"a SOAP 1.2 fault in UTF-16 with its byte-order mark", [](F, C) { return FalhaUtf16(); }, Desfecho::Nada,
         "Serviço indisponível"},
        {"a fault whose reason is in CDATA", [](F, C) { return FalhaEmCdata(); }, Desfecho::Nada,
         "Lote <15> fora do ar & em manutenção"},
    };
    return linhas;
}

} // namespace velvora::test
