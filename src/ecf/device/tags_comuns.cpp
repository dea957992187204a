#include "ecf/device/tags.h"

namespace velvora::ecf {

std::span<const TVEVaTag> TagsDeFormatacao()
{
    static const TVEVaTag tags[] = {
        {"<e>", "Liga Expandido"},   {"</e>", "Desliga Expandido"},  {"<n>", "Liga Negrito"},
        {"</n>", "Desliga Negrito"}, {"<s>", "Liga Sublinhado"},     {"</s>", "Desliga Sublinhado"},
        {"<c>", "Liga Condensado"},  {"</c>", "Desliga Condensado"}, {"<i>", "Liga Italico"},
        {"</i>", "Desliga Italico"}, {"</fn>", "Fonte Normal"},
    };
    return tags;
}

std::span<const TVEVaTag> TagsDeLinhas()
{
    static const TVEVaTag tags[] = {
        {"</linha_simples>", "Imprime Linha Simples"},
        {"</linha_dupla>", "Imprime Linha Dupla"},
        {"</pular_linhas>", "Pula N Linhas de acordo com propriedade do componente"},
    };
    return tags;
}

std::span<const TVEVaTag> TagsDeAlinhamento()
{
    static const TVEVaTag tags[] = {
        {"<ad>", "Texto Alinhado a Direita", true},
        {"<ae>", "Texto Alinhado a Esquerda", true},
        {"<ce>", "Texto Centralizado", true},
    };
    return tags;
}

std::span<const TVEVaTag> TagsDeCodigoDeBarras()
{
    static const TVEVaTag tags[] = {
        {"<ean8>", "Cod.Barras EAN8 - 7 numeros e 1 dig.verificador", true},
        {"<ean13>", "Cod.Barras EAN13 - 12 numeros e 1 dig.verificador", true},
        {"<std>", "Cod.Barras \"Standard 2 of 5\" - apenas números, tamanho livre", true},
        {"<inter>", "Cod.Barras \"Interleaved 2 of 5\" - apenas números, tamanho PAR", true},
        {"<code11>", "Cod.Barras Code11 - apenas números, tamanho livre", true},
        {"<code39>", "Cod.Barras Code39 - Aceita: 0..9,A..Z, ,$,%,*,+,-,.,/, tamanho livre", true},
        {"<code93>", "Cod.Barras Code93 - Aceita: 0..9,A..Z,-,., ,$,/,+,%, tamanho livre", true},
        {"<code128>", "Cod.Barras Code128 - Todos os caracteres ASCII, tamanho livre", true},
        {"<upca>", "Cod.Barras UPCA - 11 numeros e 1 dig.verificador", true},
        {"<upce>", "Cod.Barras UPCE - 11 numeros e 1 dig.verificador", true},
        {"<codabar>", "Cod.Barras CodaBar - Aceita: 0..9,A..D,a..d,$,+,-,.,/,:, tamanho livre", true},
        {"<msi>", "Cod.Barra MSI - Apenas números, 1 dígito verificador", true},
        {"<code128a>", "Cod.Barras Code128 - Subtipo A", true},
        {"<code128b>", "Cod.Barras Code128 - Subtipo B (padrão) = <code128>", true},
        {"<code128c>", "Cod.Barras Code128 - Subtipo C (informar valores em BCD)", true},
        {"<qrcode>", "Cod.Barras QrCode", true},
    };
    return tags;
}

} // namespace velvora::ecf
