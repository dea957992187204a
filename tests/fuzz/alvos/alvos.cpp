/*
 * Feeds bytes to the readers of fiscal documents, service replies, devices and settings files, and
 * supplies seeds for them. A table pairs a reading function with the function that makes its
 * seeds, and Alvos() joins that table with two others into one list. Aceita runs one reader on one
 * input and turns an Erro into false. Where a reader has several models, commands or providers,
 * the first byte of the input chooses one through Escolha, so the seeds must begin with a fitting
 * byte. The printer, scale and bank readers build their objects anew in each call, so one input
 * leaves nothing in them for the next.
 */
#include "fuzz/alvos/alvos.h"

#include "base/ini.h"
#include "base/texto.h"
#include "dfe/ibpt/ibptax.h"
#include "dfe/mensagens/cadastro.h"
#include "dfe/mensagens/status.h"
#include "dfe/municipios/siafi.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/escritor.h"
#include "dfe/nfe/mensagens/autorizacao.h"
#include "dfe/nfe/mensagens/consulta.h"
#include "dfe/nfe/mensagens/csc.h"
#include "dfe/nfe/mensagens/destinadas.h"
#include "dfe/nfe/mensagens/distribuicao.h"
#include "dfe/nfe/mensagens/download.h"
#include "dfe/nfe/mensagens/inutilizacao.h"
#include "dfe/nfse/leitor.h"
#include "dfe/nfse/respostas.h"
#include "dfe/sat/cfe.h"
#include "dfe/sat/cfe_canc.h"
#include "dfe/sat/resposta.h"
#include "ecf/balanca/balanca.h"
#include "ecf/drivers/epson/protocolo.h"
#include "ecf/drivers/escecf/escecf.h"
#include "ecf/ecf.h"
#include "ecf/escpos/pos_printer.h"
#include "ecf/kit/tentativas.h"
#include "support/boleto/retornos.h"
#include "support/device/porta_roteirizada.h"
#include "support/epson/impressora_epson.h"
#include "support/escecf/impressora_escecf.h"
#include "support/nfe/notas.h"

namespace velvora::fuzz {
namespace {

// Loads the input as a note and then applies the business rules to what was loaded. The messages
// gathered in erros are dropped, because a note that breaks a rule has still been read; what
// counts is whether an exception comes out.
void LerNota(const QByteArray& entrada)
{
    test::SorteioFixo sorteio;
    test::RelogioFixo relogio;
    nfe::TVEVaNFe componente({"/nonexistent", relogio, nullptr, sorteio});
    componente.NotasFiscais.LoadFromString(entrada, nfe::Regerar::Sim);
    QString erros;
    componente.NotasFiscais.ValidarRegrasdeNegocios(erros);
}

} // namespace

// Outside the unnamed namespace because the targets for services use these seeds too, for the
// supplier's note.
QByteArrayList Notas()
{
    QByteArrayList xmls;
    // Taken by value because the elements of a braced list are const, and this way the writer gets
    // a note of its own.
    for (nfe::TNFe nota : {test::NotaDeExemplo(2), test::NFCeDeExemplo()}) {
        nfe::TNFeW escritor(nota);
        escritor.GerarXml();
        xmls << escritor.Gerador.ArquivoFormatoXML;
    }
    return xmls;
}

namespace {

// Gives the same bytes to eleven readers, a fresh object for each. An Erro from one of them leaves
// the function, so the readers below it run only when those above have not thrown.
void LerResposta(const QByteArray& entrada)
{
    nfe::TRetConsStatServ().LerXml(entrada);
    dfe::TRetConsCad().LerXML(entrada);
    nfe::TretEnvNFe().LerXml(entrada);
    nfe::TRetConsReciNFe().LerXML(entrada);
    nfe::TRetConsSitNFe().LerXml(entrada);
    nfe::TRetEventoNFe().LerXml(entrada);
    nfe::TRetInutNFe().LerXml(entrada);
    nfe::TRetAdmCSCNFCe().LerXml(entrada);
    nfe::TRetConsNFeDest().LerXml(entrada);
    nfe::TRetDownloadNFe().LerXml(entrada);
    nfe::TRetDistDFeInt().LerXml(entrada);
}

QByteArrayList Respostas()
{
    const QByteArray campos =
        "<tpAmb>2</tpAmb><cStat>100</cStat><xMotivo>a &amp; b</xMotivo><dhRecbto>2024-03-15T10:30:00</dhRecbto>";
    // One body serves ten kinds of reply: the common fields stand at the top and again inside the
    // protocol, the event and the voiding, and each reader picks the branch it knows. The escaped
    // ampersand in xMotivo makes the readers decode an entity.
    const QByteArray miolo = campos + "<protNFe><infProt>" + campos + "</infProt></protNFe><retEvento><infEvento>" +
                             campos + "</infEvento></retEvento><infInut>" + campos +
                             "</infInut><infCons><infCad></infCad></infCons>";
    QByteArrayList respostas{
        // A distribution and its summary, each valid by its published schema and so of the NF-e's namespace.
        R"(<retDistDFeInt xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.01"><tpAmb>2</tpAmb>)"
        "<verAplic>AN_1</verAplic><cStat>138</cStat><xMotivo>Documento localizado</xMotivo>"
        "<dhResp>2024-03-15T10:31:00-03:00</dhResp><ultNSU>000000000000001</ultNSU><maxNSU>000000000000001</maxNSU>"
        R"(<loteDistDFeInt><docZip NSU="000000000000001" schema="resNFe_v1.01.xsd">)"
        "H4sIAAAAAAACA11QQW6DMBD8SsQ99i6YoqKNL1GQ2gOK2n6AECOQwEbGCnl+bZxUSn3wzo53ZjUmq5a6Urv7NOrlkPTOzSXn67qy2VjXjN2wtM3I"
        "Bt2xi+W6U8nupuzSmEOCDDCR1PZeL7M8FZAhCiGKogAAfMM89wUeB58IgXjU0LE+f8pXDfGNpHttJiUrY7Vq1dVY4pGhj5MMViIV795TEPcEXfvT"
        "NMgUUrGHbI/5D0KZQQngW38TjwPk5rqSfsdW6RYaFp4D8iZfqr04898HX3weM6TP1jiJW+6/jMQjTe334EJEzzwh8fjV8hfVptaucwEAAA=="
        "</docZip></loteDistDFeInt></retDistDFeInt>"};
    // The names become QByteArray here so that '<' + raiz joins text. With a plain const char* it
    // would add 60 to the pointer. The ten roots follow the order of the readers in LerResposta,
    // whose eleventh reads the distribution above.
    for (const QByteArray raiz : {"retConsStatServ", "retConsCad", "retEnviNFe", "retConsReciNFe", "retConsSitNFe",
                                  "retEnvEvento", "retInutNFe", "retAdmCscNFCe", "retConsNFeDest", "retDownloadNFe"})
        respostas << '<' + raiz + " versao=\"3.10\">" + miolo + "</" + raiz + '>';
    return respostas;
}

/// Every reader sees the input, whichever of them refuses it; it is refused when none reads it.
void LerDoSAT(const QByteArray& entrada)
{
    std::exception_ptr recusa;
    bool lida = false;
    // Runs one reader and records how it went. An Erro is kept only if it is the first, and any
    // other exception passes straight through to the caller.
    const auto ler = [&](const auto& leitor) {
        try {
            leitor();
            lida = true;
        } catch (const Erro&) {
            if (!recusa)
                recusa = std::current_exception();
        }
    };
    sat::TCFe venda;
    ler([&] { venda.SetXMLString(entrada); });
    ler([&] { sat::TCFeCanc().SetXMLString(entrada); });
    // Outlives its own reader because the status reader below writes its network data into the
    // same object.
    sat::TRede rede;
    ler([&] { rede.SetXMLString(entrada); });
    // Building the reply already counts as reading it. The status fields are read only when the
    // return code says that the reply carries them.
    ler([&] {
        const sat::TVEVaSATResposta resposta(QString::fromUtf8(entrada));
        sat::TVEVaSATStatus status;
        if (resposta.codigoDeRetorno == sat::kStatusInformado)
            sat::LerStatus(resposta, status, rede);
    });
    // Here recusa is set: each of the four calls has either marked the input as read or stored its
    // Erro, and nothing marked it.
    if (!lida)
        std::rethrow_exception(recusa);
}

// A sale in XML for the document readers, and a reply with fields parted by bars for the status
// reader.
QByteArrayList DoSAT()
{
    return {
        R"(<CFe><infCFe Id="CFe35240311222333000181599000040190045661234560" versao="0.07"><ide><dEmi>20240315</dEmi><hEmi>103000</hEmi></ide><det nItem="1"><prod>)"
        "<qCom>1.0000</qCom></prod><imposto><ICMS><ICMS00><CST>00</CST></ICMS00></ICMS></imposto></det>"
        "<pgto><MP><cMP>01</cMP><vMP>1.00</vMP></MP></pgto></infCFe></CFe>",
        "1|10000|Resposta com sucesso|||900001|DHCP|010.000.000.002|00:01|255.255.255.000|010.000.000.001|8.8.8.8|8.8.4.4|"
        "CONECTADO|ALTO|1 GB|1 MB|20240315103000|01.00|0.07|1|1|1|20240315103000|20240315103000|20240101|20290101|0"};
}

/// The first byte chooses one exchange, so that each run costs one command and not all of them: the printer's bytes
/// as they come, to a reading, or the fields of a well-framed reply to one of the commands that read its tables.
void LerDaImpressora(const QByteArray& entrada)
{
    test::RelogioFixo relogio;
    test::PromptsRoteirizados prompts;
    test::ImpressoraEpson impressora;
    test::PortaRoteirizada porta(relogio);
    ecf::TVEVaECF ecf(relogio, prompts);
    ecf.SetModelo(ecf::ecfEpson);
    ecf.Ajustes().Retentar = false;
    // A garbled reply is waited on until the time-out, in steps of a few milliseconds of the test's clock. Nothing
    // needs the event loop at each step, and a shorter time-out takes fewer steps to the same paths.
    ecf.Device().ProcessMessages = false;
    ecf.Device().SetTimeOut(1);
    porta.Ligar(ecf.Device());
    porta.aparelho = [&](const QByteArray& bytes) { return impressora.Receber(bytes); };
    // Comes after the port is tied to the simulated printer and before the input replaces any
    // reply, so activation talks to a printer that answers as itself and the input reaches only
    // the exchange chosen below.
    ecf.Ativar();

    const QByteArray resto = entrada.mid(1);
    // The reply parser gets the bytes directly in every run, whatever the first byte chose.
    ecf::Tentar([&] { ecf::TVEVaECFEpsonResposta::DeQuadro(resto, false); });
    const std::function<void()> leituras[] = {
        [&] { ecf.CarregaAliquotas(); },
        [&] { ecf.CarregaFormasPagamento(); },
        [&] { ecf.CarregaComprovantesNaoFiscais(); },
        [&] { ecf.ECF().DataHora(); },
        [&] { ecf.ECF().GrandeTotal(); },
        [&] { ecf.ECF().LerTotaisAliquota(); },
        [&] { ecf.ECF().LerTotaisFormaPagamento(); },
    };
    const int quantas = int(std::size(leituras));
    // One choice more than there are readings: 0 to 6 pick a reading and 7 sends the raw bytes. A
    // first byte of 0x0F gives 15 % 8 = 7, and 0x08 wraps round to 0.
    const int escolhida = Escolha(entrada, quantas + 1);
    if (escolhida == quantas) {
        // The bytes go to the port unframed, so the driver itself has to find the frame, or its
        // absence, while it waits for the reply to the X reading.
        porta.Responder(resto);
        ecf::Tentar([&] { ecf.LeituraX(); });
        return;
    }
    // The fields change in every entry because a reading may send more than one command. The rest
    // of each reply stays as the simulated printer has it, so the driver gets past the framing and
    // on to reading the fields.
    for (auto& [comando, resultado] : impressora.tabela)
        resultado.campos = resto;
    ecf::Tentar(leituras[escolhida]);
}

QByteArrayList DaImpressora()
{
    // The numbers 0 to 6 are the indices of leituras in LerDaImpressora, and the 0x07 that opens
    // the last seed is the raw choice. A reading added there needs one more seed here and 0x08 in
    // the last one. That seed's literal is split before "0000" because a hexadecimal escape takes
    // in every hexadecimal digit after it.
    QByteArrayList sementes;
    for (char leitura = 0; leitura < 7; ++leitura)
        sementes << leitura + QByteArray("15032024|103000|Ta|1800|12345|S");
    return sementes << "\x07\x06\x02\x81\x01\x01\x1C\xC0\x80\x1C\x1C\x01\x01\x1C\x1Cx\x03"
                       "0000";
}

/// An ESC/ECF reply block or library reply as it comes, and the same bytes as the fields of a register that a reading
/// asks for; the first byte chooses the reading.
void LerDaImpressoraEscECF(const QByteArray& entrada)
{
    // Without the byte that chooses. The two parsers below get these bytes in every run, so this
    // target needs no raw choice as LerDaImpressora does.
    const QByteArray resto = entrada.mid(1);
    ecf::Tentar([&] { ecf::TVEVaECFEscECFResposta::DeBloco(resto); });
    ecf::Tentar([&] { ecf::RespostaDaBibliotecaEscECF(resto); });

    test::RelogioFixo relogio;
    test::PromptsRoteirizados prompts;
    test::ImpressoraEscECF impressora;
    test::PortaRoteirizada porta(relogio);
    ecf::TVEVaECF ecf(relogio, prompts);
    ecf.SetModelo(ecf::ecfEscECF);
    // The cast holds because SetModelo has just chosen this driver; it has to stay after that
    // line.
    static_cast<ecf::TVEVaECFEscECF&>(ecf.ECF()).NomeArqMemoria = "/nonexistent/memoria.txt";
    ecf.Ajustes().Retentar = false;
    ecf.Device().ProcessMessages = false;
    ecf.Device().SetTimeOut(1);
    porta.Ligar(ecf.Device());
    porta.aparelho = [&](const QByteArray& bytes) { return impressora.Receber(bytes); };
    ecf.Ativar();

    const std::function<void()> leituras[] = {
        [&] { ecf.CarregaAliquotas(); },    [&] { ecf.CarregaFormasPagamento(); },
        [&] { ecf.ECF().DataHora(); },      [&] { ecf.ECF().GrandeTotal(); },
        [&] { ecf.ECF().Estado(); },        [&] { ecf.ECF().LerTotaisFormaPagamento(); },
        [&] { ecf.DadosUltimaReducaoZ(); },
    };
    // The reply to 26|15|0 keeps the simulated printer's own fields, while the other entries get
    // the input.
    for (auto& [comando, resultado] : impressora.tabela)
        if (comando != "26|15|0")
            resultado.campos = resto;
    // Comes after the loop because these registers may have no entry yet: the index creates what
    // is missing, and the whole result is replaced, not only its fields.
    impressora.tabela["26|17"] = impressora.tabela["26|99|30&0"] = impressora.tabela["26|7"] = {resto};
    // Seven readings and no raw choice, so a first byte of 7 wraps round to the first.
    ecf::Tentar(leituras[Escolha(entrada, int(std::size(leituras)))]);
}

QByteArrayList DaImpressoraEscECF()
{
    QByteArrayList sementes;
    for (char leitura = 0; leitura < 7; ++leitura)
        sementes << leitura + QByteArray("01|T|1800|12345|15032024103000|");
    return sementes << QByteArray("\x00\x01\x05\x1A\x00\x00\x01\x00\x00\x00\x02\x00A|", 14) + char(0xDF);
}

// Reads a bank's return file for one bank and one agreement, then asks each title found for its
// sequence. The result is dropped; the call is there to run that code over whatever title numbers
// the file held.
void LerRetorno(const QByteArray& entrada)
{
    test::RelogioFixo relogio;
    boleto::TVEVaBoleto cobranca(relogio);
    cobranca.Banco.SetTipoCobranca(boleto::cobBancoDoBrasil);
    // Both seeds carry title numbers that begin with these digits, "1234567" and then
    // "0000000042". A change here has to be made in Retornos too.
    cobranca.Cedente.Convenio = "1234567";
    cobranca.LeCedenteRetorno = true;
    cobranca.LerRetorno(entrada);
    for (const boleto::TVEVaTitulo& titulo : cobranca.ListadeBoletos)
        titulo.Sequencia();
}

// One title in each layout: the 240 layout spreads it over segments T and U, the 400 layout keeps
// it in one record. Each pair puts a text at a position, and a long text may fill neighbouring
// fields, as "1104202412042024" at 138 does with two dates.
QByteArrayList Retornos()
{
    return {test::Retorno240({{{14, "T 06"}, {38, "12345670000000042"}, {58, "7"}, {74, "10042024"}, {214, "04"}},
                              {{14, "U"}, {78, "000000000123497"}, {138, "1104202412042024"}}}),
            test::Retorno400({{{1, "7"}, {64, "12345670000000042"}, {87, "01"}, {107, "1706110424"}}})};
}

void LerPeso(const QByteArray& entrada)
{
    test::RelogioFixo relogio;
    test::PortaRoteirizada porta(relogio);
    ecf::TVEVaBAL balanca(relogio);
    // Escolha gives 0 to balLibratek - 1, so the sum runs from 1 to balLibratek and the model
    // numbered 0 is never chosen.
    balanca.SetModelo(ecf::TVEVaBALModelo(1 + Escolha(entrada, ecf::balLibratek)));
    porta.Ligar(balanca.Device);
    // The answer has to be waiting in the port before LePeso asks for the weight.
    porta.Responder(entrada.mid(1));
    balanca.LePeso(300);
    // The same bytes again, straight to the interpreter, so that it also sees those the exchange
    // through the port would hold back.
    balanca.InterpretarRepostaPeso(entrada.mid(1));
}

// The letters a to d are the bytes that choose the model, each one more than the last. The first
// literal is split because the digits of "01250" would otherwise join the escape before them.
QByteArrayList Pesos()
{
    return {"a\x02"
            "01250\x03",
            "b\x02IIIII\x03", "cPESO:  1,250kg\r\n", "d+001.250\r"};
}

void LerTags(const QByteArray& entrada)
{
    test::RelogioFixo relogio;
    test::PortaRoteirizada porta(relogio);
    escpos::TVEVaPosPrinter impressora(relogio);
    // The + 1 lets the last model be chosen and 0 is a model here, unlike in LerPeso.
    impressora.SetModelo(escpos::TVEVaPosPrinterModelo(Escolha(entrada, escpos::ppEscDiebold + 1)));
    porta.Ligar(impressora.Device);
    impressora.Ativar();
    // Bytes that are not valid UTF-8 become replacement characters, so the printer gets a valid
    // string for any input.
    impressora.Imprimir(QString::fromUtf8(entrada.mid(1)));
}

QByteArrayList Tags()
{
    return {
        "a</zera></ce><n>Ação</n><e><i>x</i></e></linha_dupla></lf><ean13>789123456789</ean13><code128>AB12</code128>"
        "<qrcode_largura>4</qrcode_largura><qrcode>x</qrcode><barra_altura>9</barra_altura></logo></corte_total>"};
}

void LerIni(const QByteArray& entrada)
{
    // The input itself is not compared, since its text may change when first put in order. What
    // the first pass wrote is the reference, and a second pass must give it back unchanged.
    const QString texto = Ini::DeTexto(DecodificarDetectando(entrada)).Texto();
    if (Ini::DeTexto(texto).Texto() != texto)
        throw std::logic_error("an INI file changed on being read and written again");
}

// The closing 0xE7 cannot end a UTF-8 text, so this seed takes the detection of the encoding to
// its other branch.
QByteArrayList Inis()
{
    return {"; nota\r\n[DADOS]\r\nPATH=Dados\\DADOS.GDB\r\n[Outra]\na = \xE7"};
}

void LerCsv(const QByteArray& entrada)
{
    TVEVaIBPTax().AbrirTabela(SepararLinhas(DecodificarDetectando(entrada)));
}

// One row with a quoted field, doubled quotes inside it, an accent, and decimals written both with
// a point and with a comma.
QByteArrayList Csvs()
{
    return {
        "codigo;ex;tipo;descricao\n22021000;;0;\"Água \"\"x\"\"\";13.45;21,3;18;0;01/01/2024;31/12/2024;A1;24.1;IBPT\n"};
}

void LimparRespostaNFSe(const QByteArray& entrada)
{
    // The byte that chooses the provider stays in the text here, so the two seeds that begin with
    // '<' share one provider and the one that begins with 'f' goes by another remainder.
    const auto provedor = nfse::TnfseProvedor(Escolha(entrada, int(nfse::Provedores().size())));
    nfse::RetirarNameSpacesNFSe(nfse::RetirarPrefixosNFSe(entrada, provedor));
}

QByteArrayList RespostasNFSe()
{
    return {R"(<soap:Envelope xmlns:soap="urn:s"><soap:Body><ns2:R xmlns:ns2="urn:n" xmlns="">)"
            R"(<![CDATA[<a:B>R$ 1</a:B>]]><!-- c --></ns2:R></soap:Body></soap:Envelope>)",
            "<tcLoteRps><tsX>1</tsX></tcLoteRps><tcY/>", "f00d1234"};
}

/// The first byte chooses the provider, and so the family whose reader reads the rest, twice with one reader.
void LerDocumentoNFSe(const QByteArray& entrada)
{
    nfse::TNFSe nota;
    nfse::TNFSeR leitor(nota);
    leitor.Provedor = nfse::TnfseProvedor(Escolha(entrada, int(nfse::Provedores().size())));
    leitor.PathIniCidades = "/nonexistent";
    leitor.Leitor.DefinirArquivo(entrada.mid(1));
    leitor.LerXml();
    // The second pass runs over a note and a reader that the first has already filled, which
    // brings out state that a pass leaves behind.
    leitor.LerXml();
}

// The bytes 0x10, 0x36, 0x31 and 0x05 are the values 16, 54, 49 and 5 of the enumeration, as long
// as there are more than 54 providers. A provider inserted before one of them moves its seed to
// another provider, perhaps of another family.
QByteArrayList DocumentosNFSe()
{
    // A provider of each family, in the order of the enumeration: ABRASF v1, ABRASF v2, Infisc, ISSDSF.
    return {
        "\x10<Rps xmlns:ns4=\"http://www.abrasf.org.br/nfse.xsd\"><ns4:InfRps Id=\"1\"><IdentificacaoRps><Numero>7</Numero></IdentificacaoRps><DataEmissao>"
        "2026-03-09T14:30:05</DataEmissao><Servico><Valores><Aliquota>0.05</Aliquota></Valores><ItemListaServico>"
        "14.01</ItemListaServico></Servico><Tomador><Endereco><Endereco>R</Endereco></Endereco></Tomador></ns4:InfRps>"
        "</Rps>",
        "\x36<Rps><InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps><Numero>1</Numero></IdentificacaoRps>"
        "<DataEmissao>2026-03-09</DataEmissao></Rps><ListaServicos><Servico><Discriminacao>a</Discriminacao>"
        "<Valores><ValorServicos>1</ValorServicos></Valores></Servico></ListaServicos><Prestador><CpfCnpj><Cpf>12345678909</Cpf>"
        "</CpfCnpj></Prestador></InfDeclaracaoPrestacaoServico></Rps>",
        "\x31<NFS-e><infNFSe><Id><nNFS-e>1</nNFS-e><dEmi>2017-11-30</dEmi><hEmi>14:05</hEmi><anulada>S</anulada></Id>"
        "<det><serv><vServ>1</vServ></serv></det><faturas><fat><nFat>1</nFat></fat></faturas></infNFSe></NFS-e>",
        "\x05<Notas><Nota><NumeroNota>1</NumeroNota><CidadeTomador>7107</CidadeTomador><Itens><Item><ValorTotal>1"
        "</ValorTotal></Item></Itens></Nota></Notas>",
    };
}

void LerSiafi(const QByteArray& entrada)
{
    municipios::CodSiafiToCodIBGE(QString::fromUtf8(entrada));
}

// A plain code, then forms at the edges of reading an integer: blanks with a sign and a $, a
// negative number with the 0x prefix, and 2^63 - 1, the largest signed value of 64 bits.
QByteArrayList Siafis()
{
    return {"0001", "  +$25E5", "-0x7fffffffffffffff", "9223372036854775807"};
}

// A reader runs only if it has a row here. The services' file has a table of the same name, and
// the unnamed namespaces keep the two apart.
constexpr Alvo alvos[] = {
    {"nota", LerNota, Notas},
    {"resposta", LerResposta, Respostas},
    {"cnab", LerRetorno, Retornos},
    {"balanca", LerPeso, Pesos},
    {"tags", LerTags, Tags},
    {"ini", LerIni, Inis},
    {"csv", LerCsv, Csvs},
    {"sat", LerDoSAT, DoSAT},
    {"ecf", LerDaImpressora, DaImpressora},
    {"escecf", LerDaImpressoraEscECF, DaImpressoraEscECF},
    {"nfse", LimparRespostaNFSe, RespostasNFSe},
    {"siafi", LerSiafi, Siafis},
    {"nfse_documento", LerDocumentoNFSe, DocumentosNFSe},
};

} // namespace

// Only an Erro becomes false. Anything else, such as the logic_error of LerIni, goes on to the
// caller.
bool Alvo::Aceita(const QByteArray& entrada) const
{
    try {
        ler(entrada);
        return true;
    } catch (const Erro&) {
        return false;
    }
}

std::span<const Alvo> Alvos()
{
    // Built on the first call and unchanged afterwards. The span returned points into this vector,
    // so it has to be static to outlive the call.
    static const std::vector<Alvo> todos = [] {
        std::vector<Alvo> lista(std::begin(alvos), std::end(alvos));
        std::ranges::copy(AlvosDeServicos(), std::back_inserter(lista));
        std::ranges::copy(AlvosGuardados(), std::back_inserter(lista));
        return lista;
    }();
    return todos;
}

} // namespace velvora::fuzz
