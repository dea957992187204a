/*
 * Writes the request that manages CSC codes, reads its answer, and masks the codes in any XML
 * text. OcultarCSC shares no state with the two messages and matches by pattern instead of
 * parsing, so it also works on broken or escaped text.
 */
#include "dfe/nfe/mensagens/csc.h"

#include "dfe/mensagens/campos_do_grupo.h"

#include <QRegularExpression>

namespace velvora::nfe {

bool TAdmCSCNFCe::GerarXML()
{
    return Escrever("admCscNFCe", kFamiliaNFe, [&] {
        EscreverAmbiente("AP03");
        Gerador.wCampo(tcStr, "AP04", "indOp", 1, 1, Obrigatorio, indOP, "Indicador de Operação");
        Gerador.wCampo(tcStr, "AP05", "raizCNPJ", 8, 8, Obrigatorio, raizCNPJ, "Raiz do CNPJ");
        // The code's identifier and value go out just for a revocation; any other operation ends
        // with the root CNPJ.
        if (indOP != ioRevogaCSC)
            return;
        EscreverGrupo("dadosCsc", [&] {
            Gerador.wCampo(tcInt, "AP07", "idCsc", 6, 6, Obrigatorio, idCsc, "Identificador do CSC");
            Gerador.wCampo(tcStr, "AP08", "codigoCsc", 16, 16, Obrigatorio, codigoCsc, "Código do CSC");
        });
    });
}

bool TRetAdmCSCNFCe::LerXml(const QByteArray& xml)
{
    return Ler(xml, kFamiliaNFe, "retAdmCscNFCe", [&](const Trecho& grupo) {
        indOP = CamposDoGrupo(grupo).Codigo<TdfeIndOperacao>("indOp");
        for (const Trecho& item : grupo.Filhos("dadosCsc")) {
            const CamposDoGrupo csc(item);
            dadosCsc.push_back({csc.Inteiro("idCsc"), csc.Texto("codigoCsc")});
        }
        if (dadosCsc.empty())
            dadosCsc.emplace_back();
    });
}

QByteArray OcultarCSC(const QByteArray& xml)
{
    // A code whose closing tag never comes is hidden to the end of the text.
    static const QRegularExpression codigo(
        R"(((?:<|&lt;)(?:[\w.-]+:)?codigoCsc\b[^<>]*?(?<!/)(?:>|&gt;)).*?(?=(?:<|&lt;)/|\z))",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // Latin-1 maps each byte to one character and back, so UTF-8 text around the code survives
    // unchanged. The mask has sixteen asterisks whatever the code's length.
    return QString::fromLatin1(xml).replace(codigo, R"(\1****************)").toLatin1();
}

} // namespace velvora::nfe
