/*
 * Writes the settings files and canned SOAP answers that let an NFS-e component talk to a loopback
 * server. The provider builders return INI text, which ProvedorDeTeste::Usar joins to generated
 * address sections, saves to the test's folder and loads through the city code. The answer
 * builders return the bytes that a test has the server send back. PrepararEmissor has to run
 * before Usar, because it sets the folders from which the settings are read.
 */
#include "support/nfse/provedor.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/xml/texto_xml.h"
#include "support/dfe/juizes.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace velvora::test {

// Both `assinar` and the result are plain concatenation: `assinar` must end in a newline or [XML]
// would be glued to its last line, and `secoes` must begin with a section header or its first
// lines would fall into [XML].
QString ProvedorABRASF(const QString& assinar, const QString& versao, const QString& secoes)
{
    return "[Geral]\nVersaoSoap=1.1\nIdentificador=Id\nUseCertificado=1\n[NameSpace]\n"
           "Producao=http://ws.example.invalid/\nHomologacao=http://ws.example.invalid/\n[Assinar]\n" +
           assinar + "[XML]\nVersaoDados=" + versao + "\nVersaoXML=" + versao +
           "\nNameSpace=http://www.abrasf.org.br/nfse.xsd\n" + secoes;
}

QString EnvelopeABRASF(const QString& secao, const QString& operacao, const QString& depois)
{
    // The three-argument arg() fills %1 to %3 in one pass and leaves %NameSpace% and %DadosMsg% in
    // the text as placeholders of the settings file. An empty `depois` simply removes %3.
    return QString("[%1]\nTexto1=<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                   "xmlns:ws=\"%NameSpace%\">\nTexto2=<soapenv:Body><ws:%2>%DadosMsg%%3</ws:%2></soapenv:Body>"
                   "</soapenv:Envelope>\n")
        .arg(secao, operacao, depois);
}

QString ProvedorComCancelamento()
{
    // Works on a copy of kProvedorDeLotes. Each replace looks for an exact line of that text and
    // does nothing when it is absent, so rewording one of those lines there would silently lose
    // the cancellation setting here.
    return QString(kProvedorDeLotes)
               .replace("Lote=1\n", "Lote=1\nCancelar=1\n")
               .replace("ServicoConLot=nfse.xsd\n", "ServicoConLot=nfse.xsd\nServicoCancelar=nfse.xsd\n")
               .replace("ConsLote=%NomeURL_HP%/consultarLoteRps\n",
                        "ConsLote=%NomeURL_HP%/consultarLoteRps\nCancelar=cancelarNfse\n") +
           EnvelopeABRASF("Cancelar", "cancelarNfse");
}

QByteArray Resposta(const QByteArray& documento)
{
    // The document travels as escaped text, not as child elements, so the receiver has to unescape
    // the content of `return` before it can parse it.
    return RespostaSoap("resposta", "<return>" + EscaparXml(QString::fromUtf8(documento)).toUtf8() + "</return>");
}

QByteArray Recibo(const QByteArray& protocolo, const QByteArray& mensagens)
{
    // `mensagens` goes in unescaped at this level, so it must be well-formed XML elements or
    // empty; Resposta then escapes the whole document once.
    return Resposta(R"(<EnviarLoteRpsResposta xmlns="http://www.abrasf.org.br/nfse.xsd"><NumeroLote>15</NumeroLote>)"
                    "<DataRecebimento>2026-03-09T15:00:00</DataRecebimento><Protocolo>" +
                    protocolo + "</Protocolo>" + mensagens + "</EnviarLoteRpsResposta>");
}

QByteArray Situacao(const QByteArray& situacao, const QByteArray& mensagens)
{
    return Resposta(R"(<ConsultarSituacaoLoteRpsResposta xmlns="http://www.abrasf.org.br/nfse.xsd"><NumeroLote>)"
                    "15</NumeroLote><Situacao>" +
                    situacao + "</Situacao>" + mensagens + "</ConsultarSituacaoLoteRpsResposta>");
}

QByteArray NFSe(const QByteArray& numero, const QByteArray& rps, bool cancelada)
{
    const QByteArray nfse = LerArquivo(velvora::test::DoProjeto("tests/dfe/nfse/notas/abrasf_v1.xml"));
    // Takes only the inside of CompNfse, to be wrapped again below without whatever surrounds it
    // in the example file.
    QByteArray composta = dfe::RetornarConteudoEntre(nfse, "<CompNfse>", "</CompNfse>");
    // The example carries a cancellation, so the plain note is made by cutting that element out,
    // both of its tags included.
    if (!cancelada)
        composta = composta.left(composta.indexOf("<NfseCancelamento>")) +
                   composta.sliced(composta.indexOf("</NfseCancelamento>") + qstrlen("</NfseCancelamento>"));
    composta = "<CompNfse>" + composta + "</CompNfse>";
    // The note's number is replaced wherever it occurs, but the RPS number only together with its
    // tags, since a bare 123 could also match inside other values.
    return composta.replace("2026000042", numero).replace("<Numero>123</Numero>", "<Numero>" + rps + "</Numero>");
}

QString ProvedorEL(const QString& nameSpace, const QString& assinar)
{
    QString envelopes;
    // The three session steps share one envelope. Unlike EnvelopeABRASF it has no operation
    // element, so the data message itself must be the whole content of the body.
    for (const char* secao : {"AbrirSessao", "Recepcionar", "FecharSessao"})
        envelopes +=
            QString("[%1]\nTexto1=<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                    "xmlns:el=\"%NameSpace%\">\nTexto2=<soapenv:Body>%DadosMsg%</soapenv:Body></soapenv:Envelope>\n")
                .arg(secao);
    // Both environments get the same namespace. An empty `assinar` leaves [Assinar] without keys;
    // a filled one must end in a newline, as [XML] follows at once.
    return "[Geral]\nVersaoSoap=1.1\nUseCertificado=1\n[NameSpace]\nProducao=" + nameSpace +
           "\nHomologacao=" + nameSpace + "\n[Assinar]\n" + assinar +
           "[XML]\nVersaoDados=1.00\nVersaoXML=1.00\nNameSpace=" + nameSpace +
           "\n[Schemas]\nValidar=0\nServicoEnviar=el-nfse.xsd\n[SoapAction]\nAbrirSessao=autenticarContribuinte\n"
           "Recepcionar=EnviarLoteRpsEnvio\nFecharSessao=finalizarSessao\n" +
           envelopes;
}

QString ProvedorDeExemplo(const QString& provedor)
{
    const QDir exemplos(velvora::test::DoProjeto("docs/nfse"));
    QString arquivo = QString::fromUtf8(LerArquivo(exemplos.absoluteFilePath(provedor + ".ini")));
    // Removes each address header and everything up to the next opening bracket, so
    // "[URL_H]...[XML]" becomes "[XML]". A bracket inside an address value would end the removal
    // early. Usar then supplies its own address sections.
    return arquivo.remove(QRegularExpression(R"(\[URL_[HP]\][^\[]*)"));
}

Params ContatoTomador()
{
    // The ampersand in the name needs escaping wherever it enters XML. The two addresses are one
    // place written in two ways: the city as a code and as a name, the postal code as 14800000 and
    // as 14800-000.
    return {{"NOME", "A & B Ltda"},
            {"TIPO_CONTATO", "C"},
            {"CNPJ_CPF", "12345678000195"},
            {"INSC_RG", "181234567110"},
            {"ENDERECO", "Rua das Oficinas"},
            {"NUM_END", "45"},
            {"BAIRRO_END", "Centro"},
            {"CODCIDADE", "3503208"},
            {"UF_END", "SP"},
            {"CEP_END", "14800000"},
            {"END_ENTREGA", "Rua das Oficinas"},
            {"NUM_END_ENTREGA", "45"},
            {"BAIRRO_END_ENTREGA", "Centro"},
            {"CID_END_ENTREGA", "Araraquara"},
            {"UF_END_ENT", "SP"},
            {"CEP_END_ENTREGA", "14800-000"},
            {"TELEFONE", "1633221100"}};
}

QByteArray NFSeDaGeracao(const QByteArray& pedido)
{
    // The opening tag is searched without its closing bracket, so it matches with or without
    // attributes; what is left of the tag is skipped by the search for the first Rps.
    const QByteArray envio = dfe::RetornarConteudoEntre(pedido, "<GerarNfseEnvio", "</GerarNfseEnvio>");
    // The 5 is the length of "<Rps>". In ABRASF version 2 the declaration holds an inner Rps, so
    // the outer element runs from the first opening tag to the last closing one.
    const qsizetype inicio = envio.indexOf("<Rps>") + 5;
    const QByteArray declaracao = envio.mid(inicio, envio.lastIndexOf("</Rps>") - inicio);
    // The amounts are fixed, not read from the request: 2% of 150.00 is 3.00. A test that compares
    // them with its order must issue an order of 150.00.
    const QByteArray nfse =
        "<CompNfse><Nfse versao=\"2.01\"><InfNfse Id=\"nfse123\"><Numero>123</Numero>"
        "<CodigoVerificacao>K7Q2XW9P4</CodigoVerificacao><DataEmissao>2024-03-15T10:31:00</DataEmissao>"
        "<ValoresNfse><BaseCalculo>150.00</BaseCalculo><Aliquota>2.00</Aliquota><ValorIss>3.00</ValorIss>"
        "<ValorLiquidoNfse>150.00</ValorLiquidoNfse></ValoresNfse><PrestadorServico><IdentificacaoPrestador>"
        "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal>"
        "</IdentificacaoPrestador><RazaoSocial>COMÉRCIO MODELO LTDA</RazaoSocial></PrestadorServico>"
        "<OrgaoGerador><CodigoMunicipio>3503208</CodigoMunicipio><Uf>SP</Uf></OrgaoGerador>"
        "<DeclaracaoPrestacaoServico>" +
        declaracao + "</DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse>";
    const QByteArray resposta = R"(<GerarNfseResposta xmlns="http://www.abrasf.org.br/nfse.xsd"><ListaNfse>)" + nfse +
                                "</ListaNfse></GerarNfseResposta>";
    return Resposta(resposta);
}

void PrepararEmissor(nfse::TVEVaNFSe& componente, const QString& pastaIni)
{
    nfse::TConfiguracoesNFSe& conf = componente.Configuracoes;
    conf.Geral.PathIniCidades = pastaIni;
    conf.Geral.PathIniProvedor = pastaIni;
    conf.Geral.UserWeb = "usuario";
    // The password contains characters that XML reserves, so it arrives intact only if it is
    // escaped. User and password are repeated in Emitente below, and the two copies have to stay
    // equal.
    conf.Geral.SenhaWeb = "s3nh@&<";
    conf.Geral.Emitente = {
        "11.222.333/0001-81", "12345", "Oficina Velvora Ltda", "usuario", "s3nh@&<", "frase", "chave"};
    // A manual zone keeps the times in the documents independent of the machine that runs the
    // tests.
    conf.WebServices.TimeZoneConf = {dfe::tzManual, "-03:00"};
}

void ProvedorDeTeste::Preparar(nfse::TVEVaNFSe& componente) const
{
    InstalarCertificado(componente);
    // This must name the same "ini" folder that Usar writes to.
    PrepararEmissor(componente, pasta_.Caminho("ini"));
}

void ProvedorDeTeste::Usar(nfse::TConfiguracoesNFSe& conf, const QString& provedor, const QString& secoes) const
{
    QString enderecos;
    // Both environments get identical addresses, so a request reaches the server whichever one is
    // configured. `secoes` is appended after [URL_P] and so has to open with a section header.
    for (const char* secao : {"URL_H", "URL_P"}) {
        enderecos += QString("[%1]\n").arg(secao);
        for (const char* chave :
             {"RecepcaoLoteRPS", "ConsultaSitLoteRPS", "ConsultaLoteRPS", "ConsultaNFSeRPS", "ConsultaNFSe",
              "CancelaNFSe", "GerarNFSe", "RecepcaoSincrono", "SubstituiNFSe", "AbrirSessao", "FecharSessao"})
            enderecos += QString("%1=%2\n").arg(chave, servidor_.Url(QString("/") + chave));
    }
    pasta_.Gravar("ini/Cidades.ini",
                  QString("[%1]\nNome=Araraquara\nUF=SP\nProvedor=%2\nNomeURL_H=hom\nNomeURL_P=prod\n")
                      .arg(kCidadeDoProvedor)
                      .arg(provedor)
                      .toUtf8());
    pasta_.Gravar("ini/" + provedor + ".ini", (enderecos + secoes).toUtf8());
    // Comes last because loading the city needs both files already on disk.
    conf.Geral.SetCodigoMunicipio(kCidadeDoProvedor);
}

std::string TesteComProvedor::Falha(const std::function<void()>& acao)
{
    // Catches only the document error; any other exception passes through and fails the test.
    try {
        acao();
    } catch (const dfe::EVEVaDFeErro& erro) {
        return erro.Mensagem().toStdString();
    }
    return {};
}

QByteArray TesteComProvedor::CorpoDoUltimoPedido() const
{
    // Looks for the literal soapenv prefix, which the envelopes built here use.
    return dfe::RetornarConteudoEntre(UltimoPedido(), "<soapenv:Body>", "</soapenv:Body>");
}

TesteComProvedor::~TesteComProvedor()
{
    const QString pasta = qEnvironmentVariable("VELVORA_NFSE_PEDIDOS");
    // Null when no test is running, in which case there is no name for the file and nothing is
    // written.
    const testing::TestInfo* teste = testing::UnitTest::GetInstance()->current_test_info();
    if (pasta.isEmpty() || !teste)
        return;
    QString nome = QString(teste->test_suite_name()) + '.' + teste->name();
    // Parameterised tests have slashes in their names, which would be read as folders:
    // "Lotes/Envio.Assina/0" becomes "Lotes_Envio.Assina_0".
    nome.replace('/', '_');
    QByteArray pedidos;
    for (const PedidoHttp& pedido : sefaz.Pedidos())
        pedidos += "=== " + pedido.Caminho + '\n' + pedido.Corpo + '\n';
    QDir().mkpath(pasta);
    QFile arquivo(QDir(pasta).filePath(nome + ".txt"));
    // Opening for writing empties an earlier run's file. A file that cannot be opened is skipped
    // without failing the test.
    if (arquivo.open(QIODevice::WriteOnly))
        arquivo.write(pedidos);
}

} // namespace velvora::test
